#pragma once
#include <string>

namespace app {

// Keeps a second copy of the game away from a data folder one copy already
// uses. Each copy holds its progress in memory and writes the whole save on
// every change, so two copies would overwrite each other's progress. The lock
// is an advisory lock on "game.lock" in the folder; the system drops it when
// the process ends, however it ends, so a crash never leaves the folder locked.
class DataFolderLock {
 public:
  enum class Result { Locked, HeldByAnother, Unavailable };

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Locked: this copy owns the folder. HeldByAnother: another copy runs with
  // it. Unavailable: no lock can be made there (an unwritable folder); the
  // game then goes on, as it does without a save.
  Result acquire(const std::string& folder);
  void release();

  static constexpr const char* kFileName = "game.lock";

 private:
  int fd_ = -1;
};

}  // namespace app
