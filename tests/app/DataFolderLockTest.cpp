#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/DataFolderLock.h"

namespace fs = std::filesystem;
using app::DataFolderLock;

namespace {

struct DataFolderLockTest : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir =
        fs::temp_directory_path() /
        ("tm_lock_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a broken-off run left behind, so the first acquire has to make the folder
    // itself.
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
};

TEST_F(DataFolderLockTest, OneCopyAtATimeAndTheLockEndsWithItsHolder) {
  DataFolderLock first;
  ASSERT_EQ(first.acquire(dir.string()), DataFolderLock::Result::Locked);  // folder made
  EXPECT_TRUE(fs::exists(dir / DataFolderLock::kFileName));
  {
    DataFolderLock second;
    EXPECT_EQ(second.acquire(dir.string()), DataFolderLock::Result::HeldByAnother);
  }
  // Another folder is free.
  DataFolderLock elsewhere;
  // This folder lies inside the locked one, so a lock covers its own folder and not those below
  // it.
  EXPECT_EQ(elsewhere.acquire((dir / "other").string()), DataFolderLock::Result::Locked);
  first.release();
  DataFolderLock third;
  EXPECT_EQ(third.acquire(dir.string()), DataFolderLock::Result::Locked);
}

// The lock file is only a file: deleting it must not let a second copy in,
// and a folder removed and made anew under a running copy is no longer the
// one it locked (that copy must stop writing there).
TEST_F(DataFolderLockTest, ASecondCopyCannotMissTheLock) {
  DataFolderLock first;
  ASSERT_EQ(first.acquire(dir.string()), DataFolderLock::Result::Locked);
  EXPECT_TRUE(first.stillHeld());
  fs::remove(dir / DataFolderLock::kFileName);
  {
    DataFolderLock second;
    EXPECT_EQ(second.acquire(dir.string()), DataFolderLock::Result::HeldByAnother);
  }
  EXPECT_TRUE(first.stillHeld());

  fs::remove_all(dir);
  EXPECT_FALSE(first.stillHeld());
  DataFolderLock later;
  EXPECT_EQ(later.acquire(dir.string()), DataFolderLock::Result::Locked);
  EXPECT_TRUE(later.stillHeld());
  EXPECT_FALSE(first.stillHeld());
  first.release();
  EXPECT_TRUE(first.stillHeld()) << "nothing locked, nothing to guard";
}

TEST_F(DataFolderLockTest, AFolderThatTakesNoFileIsNoReasonToStop) {
  // A "folder" below a plain file can be made by nobody, not even root.
  fs::create_directories(dir);
  { std::ofstream(dir / "file") << "x"; }
  DataFolderLock lock;
  EXPECT_EQ(lock.acquire((dir / "file" / "data").string()), DataFolderLock::Result::Unavailable);
}

}  // namespace
