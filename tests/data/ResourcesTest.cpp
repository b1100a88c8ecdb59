#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/services/Resources.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: the browser build's tests all run as process 42,
    // so a name made from the process id would be shared by parallel runs.
    folder = std::make_unique<TempFolder>("tm-res");
    root = folder->path();
    fs::create_directories(root / "prefix" / "bin");
    Resources::reset();
    Resources::setProgramFolder((root / "prefix" / "bin").string());
  }
  void TearDown() override {
    Resources::reset();
    folder.reset();
  }
  void put(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p) << text;
  }
  std::unique_ptr<TempFolder> folder;
  fs::path root;
};

TEST_F(ResourcesTest, AssetsAreFoundInOrder) {
  const fs::path besideProgram = root / "prefix" / "bin" / "assets";
  const fs::path installed = root / "prefix" / "share" / "trailmaze" / "assets";
  const fs::path source = root / "source-assets";
  // The folders are created from the least preferred to the most preferred. Each new one must take
  // over from the last, which also shows that the search is repeated on each call and not
  // remembered.
  Resources::setSourceAssets(source.string());
  EXPECT_EQ(Resources::assetsRoot(), "");  // none exists yet
  fs::create_directories(source);
  EXPECT_EQ(Resources::assetsRoot(), source.string());
  fs::create_directories(installed);
  EXPECT_EQ(Resources::assetsRoot(), installed.string());
  fs::create_directories(besideProgram);
  EXPECT_EQ(Resources::assetsRoot(), besideProgram.string());
  // An explicit folder wins, even one that does not exist (its errors name it).
  Resources::setAssetsOverride((root / "mine").string());
  EXPECT_EQ(Resources::assetsRoot(), (root / "mine").string());
  EXPECT_EQ(Resources::readText("game").error,
            (root / "mine" / "game.json").string() + ": file not found");
}

TEST_F(ResourcesTest, ReadsTextByName) {
  Resources::setAssetsOverride((root / "a").string());
  put(root / "a" / "mazes" / "grid" / "maze_grid_3.json", "{\"levels\":[]}");
  auto r = Resources::readText("mazes/grid/maze_grid_3");
  ASSERT_TRUE(r) << r.error;
  EXPECT_EQ(r.data, "{\"levels\":[]}");
  EXPECT_TRUE(Resources::exists("mazes/grid/maze_grid_3"));
  EXPECT_FALSE(Resources::exists("mazes/grid/maze_grid_4"));
  // Names never climb out of the assets folder.
  put(root / "secret.json", "{}");
  // The file secret.json really exists one level above the assets, so "../secret" and
  // "mazes/../../secret" would find it if names were simply joined to the folder. They are refused
  // because of their form, not because nothing is there.
  for (const char* bad : {"../secret", "/etc/passwd", "mazes/../../secret", ""}) {
    EXPECT_FALSE(Resources::readText(bad)) << bad;
    EXPECT_FALSE(Resources::exists(bad)) << bad;
  }
}

TEST_F(ResourcesTest, DataFolderReadsAndReplacesFilesWhole) {
  Resources::setDataFolder((root / "data" / "nested").string());
  EXPECT_FALSE(Resources::dataFileExists("game.dat"));
  ASSERT_TRUE(Resources::writeDataFile("game.dat", "first"));  // makes the folder
  ASSERT_TRUE(Resources::writeDataFile("game.dat", "second"));
  EXPECT_TRUE(Resources::dataFileExists("game.dat"));
  EXPECT_EQ(Resources::readDataFile("game.dat").data, "second");
  EXPECT_EQ(fs::directory_iterator(root / "data" / "nested")->path().filename(), "game.dat");
}

TEST_F(ResourcesTest, FailuresComeBackAsMessages) {
  // An ordinary file in the place of a folder makes the write fail whatever rights the user
  // running the tests has.
  put(root / "plain-file", "x");
  const std::string inFile = (root / "plain-file" / "game.dat").string();
  auto w = Files::writeAtomic(inFile, "data");
  EXPECT_FALSE(w);
  // The message must name the file that was asked for, so a player's report points to the right
  // place.
  EXPECT_NE(w.error.find(inFile), std::string::npos) << w.error;
  auto r = Files::readAll((root / "missing.dat").string());
  EXPECT_FALSE(r);
  EXPECT_NE(r.error.find("missing.dat"), std::string::npos);
  EXPECT_FALSE(Files::readAll(root.string()));  // a folder is not a file
  EXPECT_FALSE(Files::makeFolders(inFile));
}

// Storage that keeps files elsewhere too (the browser's) hears of every
// change: the save replaced, a damaged save renamed aside; never of a failure.
std::vector<std::string> observed;

TEST_F(ResourcesTest, WriteObserverHearsOfEveryChangeAndNoFailure) {
  observed.clear();
  Files::setWriteObserver([](const std::string& path) { observed.push_back(path); });
  const std::string save = (root / "game.dat").string();
  const std::string aside = (root / "game.dat.unreadable").string();
  ASSERT_TRUE(Files::writeAtomic(save, "one"));
  ASSERT_TRUE(Files::rename(save, aside));
  put(root / "plain-file", "x");
  EXPECT_FALSE(Files::writeAtomic((root / "plain-file" / "game.dat").string(), "data"));
  EXPECT_FALSE(Files::rename(save, aside));  // gone already
  Files::setWriteObserver(nullptr);
  ASSERT_TRUE(Files::writeAtomic(save, "two"));
  EXPECT_EQ(observed, (std::vector<std::string>{save, aside}));
}

}  // namespace
