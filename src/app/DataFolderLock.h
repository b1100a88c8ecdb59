#pragma once
#include <string>

namespace app {

// Keeps a second copy of the game away from a data folder one copy already
// uses. Each copy holds its progress in memory and writes the whole save on
// every change, so two copies would overwrite each other's progress. The lock
// is an advisory lock on the data folder itself, which a second copy cannot
// miss, and on "game.lock" in it (which older copies look for); the system
// drops both when the process ends, however it ends, so a crash never leaves
// the folder locked.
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

  // False once the folder at the locked path is no longer the one locked
  // (removed, or moved away and made anew): another copy may own the new
  // one, so this copy must not write there. True while nothing is locked.
  bool stillHeld() const;

  static constexpr const char* kFileName = "game.lock";

 private:
  int fd_ = -1;     // game.lock
  int dirFd_ = -1;  // the folder
  std::string folder_;
};

}  // namespace app
