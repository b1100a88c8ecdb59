/*
 * Opens or creates the lock file and takes an exclusive flock on it without waiting; the
 * descriptor kept in fd_ then holds the lock until release().
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace app {

DataFolderLock::~DataFolderLock() {
  release();
}

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder) {
  // Drop a lock held already, so a second call can't lose its descriptor.
  release();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return Result::Unavailable;
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    // Read errno before close(), which may change it.
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? Result::HeldByAnother : Result::Unavailable;
  }
  fd_ = fd;
  return Result::Locked;
}

void DataFolderLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace app
