// Kills a process that keeps saving at random moments, hundreds of times, and
// checks the save file left behind is always one whole state or the other.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "data/GameData.h"
#include "data/GameHelper.h"
#include "engine/services/Resources.h"
#include "tests/power/helper/SaveContents.h"

namespace fs = std::filesystem;

TEST(PowerLoss, SaveFileIsAlwaysTheOldOrTheNewState) {
  const fs::path dir = fs::temp_directory_path() / ("tm_power_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path save = dir / "game.dat";

  // The first state is saved before anything is killed.
  engine::Resources::reset();
  engine::Resources::setDataFolder(dir.string());
  GameHelper::ResetForTests();
  GameHelper::gameData() = SaveContents(false);
  ASSERT_TRUE(GameHelper::Save());
  GameHelper::ResetForTests();
  engine::Resources::reset();

  const GameDataType::GameData first = SaveContents(false), second = SaveContents(true);
  std::mt19937 rng(20261222);
  std::uniform_int_distribution<int> waitUs(0, 15000);
  int sawFirst = 0, sawSecond = 0;
  const int rounds = 300;
  for (int round = 0; round < rounds; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::dup2(ready[1], STDOUT_FILENO);
      ::close(ready[0]);
      ::close(ready[1]);
      ::execl(TM_SAVE_LOOP, TM_SAVE_LOOP, dir.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(ready[1]);
    char c = 0;
    const bool started = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (!started) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      FAIL() << "round " << round << ": the save loop did not start";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(waitUs(rng)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the save loop ended by itself (status " << status << ")";

    engine::ReadResult bytes = engine::Files::readAll(save.string());
    ASSERT_TRUE(bytes) << "round " << round << ": " << bytes.error;
    std::string why;
    auto loaded = GameDataType::GameData::FromEncryptJson(bytes.data, &why);
    ASSERT_TRUE(loaded) << "round " << round << ": damaged save: " << why;
    if (*loaded == first) {
      ++sawFirst;
    } else {
      ASSERT_EQ(*loaded, second) << "round " << round << ": a state that was never saved";
      ++sawSecond;
    }
  }
  // The game never found the file unreadable at its start.
  for (const auto& e : fs::directory_iterator(dir))
    EXPECT_EQ(e.path().filename().string().find(".unreadable-"), std::string::npos) << e.path();
  // Each run removed the half-written copies of the runs killed before it, so
  // at most the last one's is left, and the next start removes that too
  // without touching the save.
  auto leftovers = [&] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
      n += e.path().filename().string().rfind(".game.dat.tmp-", 0) == 0;
    return n;
  };
  EXPECT_LE(leftovers(), 1);
  const std::string lastSave = engine::Files::readAll(save.string()).data;
  engine::Resources::setDataFolder(dir.string());
  GameHelper::ResetForTests();
  GameHelper::LoadGameData();
  EXPECT_EQ(leftovers(), 0);
  EXPECT_EQ(engine::Files::readAll(save.string()).data, lastSave);
  GameHelper::ResetForTests();
  engine::Resources::reset();
  // Kills landed on both sides of the alternation.
  EXPECT_GT(sawFirst, 0);
  EXPECT_GT(sawSecond, 0);
  fs::remove_all(dir);
}
