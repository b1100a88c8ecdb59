/*
 * Takes a lock on the data folder and then one on the lock file in it, and keeps the descriptors
 * open for as long as the locks are wanted. The file's lock is required, while the folder's may
 * fail for reasons other than another holder; stillHeld can only notice a replaced folder when the
 * folder's lock was taken.
 */
#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace app {

namespace {

enum class Lock { Taken, Held, Failed };

Lock lockExclusive(int fd) {
  int rc = 0;
  do {
    // LOCK_NB makes a held lock return at once instead of waiting; only a call interrupted by a
    // signal is repeated.
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return Lock::Taken;
  return errno == EWOULDBLOCK ? Lock::Held : Lock::Failed;
}

}  // namespace

DataFolderLock::~DataFolderLock() {
  release();
}

DataFolderLock::Result DataFolderLock::acquire(const std::string& folder) {
  release();
  std::error_code ec;
  // The error code is not read, because a folder that could not be made fails to open just below.
  std::filesystem::create_directories(folder, ec);
  // The folder itself: deleting game.lock cannot let a second copy in.
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return Result::Unavailable;
  const Lock onFolder = lockExclusive(dirFd);
  if (onFolder == Lock::Held) {
    ::close(dirFd);
    return Result::HeldByAnother;
  }
  const std::string path = (std::filesystem::path(folder) / kFileName).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    ::close(dirFd);
    return Result::Unavailable;
  }
  const Lock onFile = lockExclusive(fd);
  if (onFile != Lock::Taken) {
    ::close(fd);
    ::close(dirFd);
    return onFile == Lock::Held ? Result::HeldByAnother : Result::Unavailable;
  }
  fd_ = fd;
  // A file system that locks no folders still has the lock file.
  if (onFolder == Lock::Taken) {
    dirFd_ = dirFd;
    folder_ = folder;
  } else {
    ::close(dirFd);
  }
  return Result::Locked;
}

// May be called repeatedly, since each descriptor becomes -1 once closed.
void DataFolderLock::release() {
  if (dirFd_ >= 0) {
    ::flock(dirFd_, LOCK_UN);
    ::close(dirFd_);
    dirFd_ = -1;
  }
  folder_.clear();
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

bool DataFolderLock::stillHeld() const {
  if (dirFd_ < 0) return true;
  struct stat held {
  }, now{};
  if (::fstat(dirFd_, &held) != 0) return true;
  if (::stat(folder_.c_str(), &now) != 0) return false;
  // Device and inode together identify a folder, so one remade at the same path differs.
  return held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

}  // namespace app
