// The long-lived sound and picture holders: the music follows its setting
// where it must, and the repository's choices by setting and progress find
// the right clip, character and trophy.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "LayerFixture.h"
#include "engine/audio/SoundSource.h"
#include "play/PlayServices.h"
#include "play/ResourceController.h"
#include "play/SoundController.h"

namespace layertest {
namespace {

struct HoldersTest : LayerFixture {
  SoundController* sounds = nullptr;
  ResourceController* pictures = nullptr;
  void SetUp() override {
    LayerFixture::SetUp();
    GameHelper::soundController = nullptr;
    GameHelper::resourceController = nullptr;
    PlayServices::Ensure();
    sounds = dynamic_cast<SoundController*>(GameHelper::soundController);
    pictures = dynamic_cast<ResourceController*>(GameHelper::resourceController);
    ASSERT_NE(sounds, nullptr);
    ASSERT_NE(pictures, nullptr);
  }
  void TearDown() override {
    GameHelper::soundController = nullptr;
    GameHelper::resourceController = nullptr;
    LayerFixture::TearDown();
  }
  void music(bool on) { GameHelper::gameData().Settings.Bgm = on; }
};

TEST_F(HoldersTest, MusicStartsPausesAndStopsAsTheSettingSays) {
  music(false);
  sounds->Resume();  // after a clear, with music off: nothing
  EXPECT_FALSE(sound.isMusicPlaying());
  music(true);
  sounds->PlayCurrentClip();
  EXPECT_TRUE(sound.isMusicPlaying());
  EXPECT_EQ(sound.musicClip()->name(), "sounds/music_loop");
  sounds->PlayCurrentClip();  // already playing: not started again
  EXPECT_EQ(sound.musicStarts(), 1);

  sounds->Pause();  // a clear layer comes up
  EXPECT_TRUE(sound.isMusicPaused());
  sounds->Play();  // music switched on in the settings meanwhile: on again at once
  EXPECT_TRUE(sound.isMusicPlaying());
  EXPECT_EQ(sound.musicStarts(), 1);  // resumed, not restarted

  music(false);
  sounds->Pause();  // with the setting off, the player is left alone
  EXPECT_TRUE(sound.isMusicPlaying());
  sounds->Stop();  // stop works whatever the setting
  EXPECT_FALSE(sound.isMusicPlaying());
  EXPECT_FALSE(sound.isMusicPaused());
}

TEST_F(HoldersTest, ChoicesBySettingTakeTheThirdForAnyLargerValue) {
  struct Case {
    int value;
    int pick;
  };
  const Case cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {7, 2}};
  const engine::AudioClipPtr clips[3] = {sounds->effectSound0, sounds->effectSound1,
                                         sounds->effectSound2};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    GameHelper::gameData().Settings.EffectSound = c.value;
    GameHelper::gameData().Settings.Character = c.value;
    EXPECT_EQ(GameHelper::GetEffectSound(), clips[c.pick]);
    EXPECT_EQ(GameHelper::GetPlayerCharacter(), pictures->playerCharacter(c.pick));
    EXPECT_EQ(GameHelper::GetTargetCharacter(), pictures->targetCharacter(c.pick));
  }
  // Three different clips and three different pairs of pictures, all shipped.
  EXPECT_EQ(std::set<engine::AudioClipPtr>(std::begin(clips), std::end(clips)).size(), 3u);
  std::set<std::string> files;
  for (int i = 0; i < 3; ++i)
    for (const std::string& f : {pictures->playerCharacter(i), pictures->targetCharacter(i)}) {
      EXPECT_TRUE(std::filesystem::exists(f)) << f;
      files.insert(f);
    }
  EXPECT_EQ(files.size(), 6u);
}

TEST_F(HoldersTest, SixtyDistinctTrophiesEarnedByProgress) {
  const std::vector<std::string>& trophies = pictures->trophies();
  ASSERT_EQ(trophies.size(), 60u);
  std::set<std::string> contents;
  for (const std::string& path : trophies) {
    std::ifstream f(path);
    ASSERT_TRUE(f) << path;
    std::stringstream s;
    s << f.rdbuf();
    contents.insert(s.str());
  }
  EXPECT_EQ(contents.size(), 60u);

  // 200 levels of each kind: a trophy for every ten cleared.
  auto& stages = GameHelper::gameData().Stages;
  for (const char* kind : {"grid", "hex", "circular"}) stages[kind].TotalStageCount = 200;
  const struct {
    int cleared;
    int trophy;  // 1-based, 0 for none
  } cases[] = {{0, 0}, {9, 0}, {10, 1}, {25, 2}, {599, 59}, {600, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cleared);
    for (const char* kind : {"grid", "hex", "circular"}) stages[kind].CompletedStage.clear();
    for (int i = 0; i < c.cleared; ++i)
      stages[i < 200   ? "grid"
             : i < 400 ? "hex"
                       : "circular"]
          .CompletedStage[std::to_string(i % 200 + 1)] = {};
    EXPECT_EQ(GameHelper::GetCurrentTrophy(),
              c.trophy == 0 ? "" : trophies[static_cast<std::size_t>(c.trophy - 1)]);
  }
}

}  // namespace
}  // namespace layertest
