#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SoundSource.h"

namespace {

class SoundSourceTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::setAudio(&dev); }
  void TearDown() override { engine::setAudio(nullptr); }
  engine::NullAudioDevice dev;
  engine::Engine eng;
};

TEST_F(SoundSourceTest, PlaysItsClipAtItsPitchAndOneShotsBeside) {
  auto* go = engine::GameObject::create("token");
  auto* src = go->addComponent<engine::SoundSource>();
  src->play();  // no clip yet: nothing
  EXPECT_TRUE(dev.played().empty());
  src->setClip("sounds/effect_wood");
  src->pitch = 0.95f;
  src->volume = 0.5f;
  src->play();
  src->playOneShot(dev.loadClip("sounds/step"), 1.2f);
  src->playOneShot(nullptr);
  ASSERT_EQ(dev.played().size(), 2u);
  EXPECT_EQ(dev.played()[0].clip, "sounds/effect_wood");
  EXPECT_FLOAT_EQ(dev.played()[0].pitch, 0.95f);
  EXPECT_FLOAT_EQ(dev.played()[0].volume, 0.5f);
  EXPECT_EQ(dev.played()[1].clip, "sounds/step");
  EXPECT_FLOAT_EQ(dev.played()[1].pitch, 1.2f);
}

TEST_F(SoundSourceTest, MusicPlayerControlsOnlyItsOwnClip) {
  auto* go = engine::GameObject::create("SoundController");
  auto* music = go->addComponent<engine::MusicPlayer>();
  music->setClip("sounds/music_loop");
  music->play();
  music->play();  // already playing: not restarted
  EXPECT_EQ(dev.musicStarts(), 1);
  music->pause();
  EXPECT_TRUE(music->isPaused());
  music->play();  // a paused loop goes on where it was
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(dev.musicStarts(), 1);

  // Another player taking the music channel: the first one no longer owns it.
  auto* other = engine::GameObject::create("other")->addComponent<engine::MusicPlayer>();
  other->setClip("sounds/splash_appear");
  other->play();
  EXPECT_FALSE(music->isPlaying());
  music->stop();  // not its clip any more: leaves the other alone
  EXPECT_TRUE(other->isPlaying());
  other->stop();
  EXPECT_FALSE(dev.isMusicPlaying());
}

}  // namespace
