/*
 * Tests the sound back ends from the WAV header reader up to real playback. The silent device and
 * the loading logic of FileAudioDevice are checked without any output, and SdlAudio runs on SDL's
 * dummy driver. Devices that need the shipped sounds are given shippedSound, which turns a
 * resource name into a file path, and what it answers decides whether loadClip makes a clip, a
 * waiting clip or nothing. Two tests change global state, the assets-complete flag and the current
 * audio device, so the order of steps inside them matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempFolder.h"
#include "engine/audio/FileAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/WavInfo.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/services/Resources.h"

namespace {

// Names carry their folder but no extension: "sounds/star" becomes
// TM_SOURCE_ASSETS/sounds/star.wav. A file that does not exist gives nullopt, not a path that
// fails later.
std::optional<std::string> shippedSound(const std::string& name) {
  const std::string path = std::string(TM_SOURCE_ASSETS) + "/" + name + ".wav";
  if (!std::filesystem::exists(path)) return std::nullopt;
  return path;
}

TEST(WavInfo, ReadsLengthFromHeaderAndRejectsOtherFiles) {
  EXPECT_NEAR(*engine::wavLengthSeconds(*shippedSound("sounds/music_loop")), 24.0f, 0.001f);
  EXPECT_NEAR(*engine::wavLengthSeconds(*shippedSound("sounds/time_warning")), 0.46f, 0.001f);
  const TempFolder tmp("tm-audio");
  const auto junk = tmp / "not_a_wav.wav";
  // The text starts with RIFF, so a reader that checked only those four letters would accept it.
  // The unnamed stream closes at the end of the statement, so the text is on disk before it is
  // read.
  std::ofstream(junk) << "RIFF but not really";
  EXPECT_FALSE(engine::wavLengthSeconds(junk.string()));
  EXPECT_FALSE(engine::wavLengthSeconds("/nonexistent/x.wav"));
}

TEST(NullAudioDevice, RecordsVoicesAndKeepsOneMusicLoop) {
  engine::NullAudioDevice dev(shippedSound);
  EXPECT_EQ(dev.loadClip("sounds/no_such_clip"), nullptr);
  auto star = dev.loadClip("sounds/star");
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(dev.loadClip("sounds/star"), star) << "clips are loaded once and shared";
  EXPECT_GT(dev.play(*star, 0.95f, 0.5f), 0);
  ASSERT_EQ(dev.played().size(), 1u);
  EXPECT_EQ(dev.played()[0].clip, "sounds/star");
  EXPECT_FLOAT_EQ(dev.played()[0].pitch, 0.95f);

  auto music = dev.loadClip("sounds/music_loop");
  EXPECT_FALSE(dev.isMusicPlaying());
  dev.pauseMusic();  // nothing to pause
  EXPECT_FALSE(dev.isMusicPaused());
  dev.playMusic(*music, 1.0f);
  EXPECT_TRUE(dev.isMusicPlaying());
  dev.pauseMusic();
  // Paused and playing exclude each other: a paused loop reports false here and true from
  // isMusicPaused.
  EXPECT_FALSE(dev.isMusicPlaying());
  EXPECT_TRUE(dev.isMusicPaused());
  dev.resumeMusic();
  EXPECT_TRUE(dev.isMusicPlaying());
  dev.stopMusic();
  EXPECT_FALSE(dev.isMusicPlaying());
  EXPECT_FALSE(dev.isMusicPaused());
  dev.resumeMusic();  // stopped music does not come back by resuming
  EXPECT_FALSE(dev.isMusicPlaying());
  // Resuming is not counted as a start, so pause and resume leave this at 1.
  EXPECT_EQ(dev.musicStarts(), 1);
}

// A back end over FileAudioDevice that makes a clip of any file it is given
// and, while the assets are still arriving, a waiting clip for a resource
// without one (as the browser's does until its second package is in).
class ArrivingFiles : public engine::FileAudioDevice {
 public:
  using FileAudioDevice::FileAudioDevice;
  // The output side does nothing, as only the choice between the two clip factories below is under
  // test.
  int play(const engine::AudioClip&, float, float) override { return 0; }
  bool isPlaying(int) const override { return false; }
  void stop(int) override {}
  void stopAll() override {}
  void setMusicVolume(float) override {}
  bool isAudible() const override { return false; }
  int waitingMade = 0;

 protected:
  // Length 1 here against 0 for a waiting clip lets a test tell which factory made the clip it
  // got.
  engine::AudioClipPtr makeClip(const std::string& name, const std::string&) override {
    return std::make_shared<engine::AudioClip>(name, 1.0f);
  }
  engine::AudioClipPtr makeWaitingClip(const std::string& name) override {
    ++waitingMade;
    return std::make_shared<engine::AudioClip>(name, 0.0f);
  }
  void startMusicOutput(const engine::AudioClip&, float) override {}
  void pauseMusicOutput(bool) override {}
  void stopMusicOutput() override {}
};

TEST(FileAudioDevice, AResourceWithoutAFileWaitsOnlyWhileTheAssetsAreArriving) {
  ArrivingFiles dev(shippedSound);
  // This null must not be remembered for the name: the same resource is asked for again below and
  // then has to give a waiting clip.
  EXPECT_EQ(dev.loadClip("sounds/later"), nullptr) << "all the assets are there: it is missing";
  EXPECT_EQ(dev.waitingMade, 0);

  engine::Resources::setAssetsComplete(false);
  // The flag is global, and a failed ASSERT returns from the test early. The destructor sets it
  // back on either way out.
  struct Restore {
    ~Restore() { engine::Resources::setAssetsComplete(true); }
  } restore;
  const auto later = dev.loadClip("sounds/later");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->length(), 0.0f) << "the back end's waiting clip";
  EXPECT_EQ(dev.loadClip("sounds/later"), later) << "made once and shared";
  EXPECT_EQ(dev.loadClip("sounds/star")->length(), 1.0f) << "a file that is there is made as usual";
  // Still 1: the second request for "sounds/later" came from the shared clip, and "sounds/star"
  // had a file.
  EXPECT_EQ(dev.waitingMade, 1);
}

// The device a program falls back on without sound plays for the whole run:
// it must not remember every sound.
TEST(NullAudioDevice, FallbackDeviceKeepsNothingPerSound) {
  // With no device set, audio() hands out the fallback device.
  engine::setAudio(nullptr);
  auto* fallback = dynamic_cast<engine::NullAudioDevice*>(&engine::audio());
  ASSERT_NE(fallback, nullptr);
  auto clip = fallback->loadClip("sounds/step");
  ASSERT_NE(clip, nullptr);
  for (int i = 0; i < 1000; ++i) fallback->play(*clip, 1.f, 1.f);
  EXPECT_TRUE(fallback->played().empty());
  // Clearing a vector keeps its capacity, so zero shows that nothing was ever stored, not that it
  // was stored and dropped.
  EXPECT_EQ(fallback->played().capacity(), 0u);

  engine::NullAudioDevice recording;  // one made for a test still remembers
  recording.play(*clip, 1.f, 1.f);
  EXPECT_EQ(recording.played().size(), 1u);
}

class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when its audio starts, so it must be set first. SDL_Init(0) starts
    // no subsystem.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_Init(0), 0);
  }
  // Each test's device is a local of the test body, so it is destroyed before SDL shuts down here.
  void TearDown() override { SDL_Quit(); }
};

TEST_F(SdlAudioTest, PlaysClipsAtPitchOnTheDummyOutput) {
  engine::SdlAudio dev(shippedSound);
  ASSERT_TRUE(dev.isAudible()) << SDL_GetError();
  auto tick = dev.loadClip("sounds/effect_wood");
  ASSERT_NE(tick, nullptr);
  EXPECT_NEAR(tick->length(), 0.16f, 0.01f);
  EXPECT_EQ(dev.loadClip("sounds/missing"), nullptr);

  const int a = dev.play(*tick, 1.0f, 1.0f);
  // At pitch 0.5 the 0.16 s clip lasts about 0.32 s.
  const int b = dev.play(*tick, 0.5f, 0.7f);  // resampled copy, twice as long
  EXPECT_GT(a, 0);
  EXPECT_GT(b, a);
  EXPECT_TRUE(dev.isPlaying(b));
  dev.stop(b);
  EXPECT_FALSE(dev.isPlaying(b));

  // More voices than channels: the oldest gives way, nothing fails.
  int last = 0;
  // The pitch climbs from 1.00 to 1.39, so no two of these voices share one.
  for (int i = 0; i < 40; ++i) last = dev.play(*tick, 1.0f + 0.01f * i, 1.0f);
  EXPECT_GT(last, 0);
  EXPECT_TRUE(dev.isPlaying(last));
}

// A big clip's decoded samples (a level clear's) are given back once it has
// been silent for a while, never while it plays; played again it sounds as
// before. Small clips (steps, ticks) stay decoded.
TEST_F(SdlAudioTest, BigClipsGiveBackTheirSamplesWhenSilentForAWhile) {
  engine::SdlAudio dev(shippedSound);
  ASSERT_TRUE(dev.isAudible()) << SDL_GetError();
  auto big = dev.loadClip("sounds/confetti");
  auto tick = dev.loadClip("sounds/effect_wood");
  ASSERT_NE(big, nullptr);
  ASSERT_NE(tick, nullptr);
  // The clip must outlast the quick frame loop below, which relies on the voice still playing.
  ASSERT_GT(big->length(), 0.5f);
  dev.play(*tick, 1.0f, 1.0f);
  // Measured with both clips loaded but only the tick played. A big clip is decoded when it is
  // played, so it is not in this figure.
  const size_t tickBytes = dev.decodedBytes();
  const int voice = dev.play(*big, 1.0f, 1.0f);
  ASSERT_GT(dev.decodedBytes(), engine::SdlAudio::kKeepDecodedBytes + tickBytes);
  // Idle time is counted in newFrame calls, not seconds, so a long silence passes in a moment.
  auto frames = [&](long n) {
    for (long i = 0; i < n; ++i) dev.newFrame();
  };
  frames(engine::SdlAudio::kIdleFrames + 60);  // quicker than the clip lasts
  ASSERT_TRUE(dev.isPlaying(voice));
  EXPECT_GT(dev.decodedBytes(), engine::SdlAudio::kKeepDecodedBytes) << "kept while it plays";
  dev.stop(voice);
  // kIdleFrames + 60 frames have already gone by since the play, and 60 more after the stop must
  // be enough for the samples to go.
  frames(60);
  EXPECT_EQ(dev.decodedBytes(), tickBytes) << "given back once silent; the tick stays";
  const int again = dev.play(*big, 1.0f, 1.0f);
  EXPECT_GT(again, 0);
  EXPECT_TRUE(dev.isPlaying(again));
  EXPECT_GT(dev.decodedBytes(), engine::SdlAudio::kKeepDecodedBytes);
}

TEST_F(SdlAudioTest, MusicLoopsAndPausesWhileVoicesGoOn) {
  engine::SdlAudio dev(shippedSound);
  ASSERT_TRUE(dev.isAudible());
  auto music = dev.loadClip("sounds/music_loop");
  ASSERT_NE(music, nullptr);
  EXPECT_NEAR(music->length(), 24.0f, 0.05f);
  dev.playMusic(*music, 0.8f);
  EXPECT_TRUE(dev.isMusicPlaying());
  EXPECT_EQ(dev.musicClip(), music.get());
  dev.pauseMusic();
  EXPECT_TRUE(dev.isMusicPaused());
  auto star = dev.loadClip("sounds/star");
  EXPECT_GT(dev.play(*star, 1.0f, 1.0f), 0) << "voices play while the music is paused";
  dev.resumeMusic();
  EXPECT_TRUE(dev.isMusicPlaying());
  dev.stopAll();  // voices only
  EXPECT_TRUE(dev.isMusicPlaying());
  dev.stopMusic();
  EXPECT_FALSE(dev.isMusicPlaying());
}

TEST_F(SdlAudioTest, UnreadableFileIsRefusedWithoutHarm) {
  const TempFolder tmp("tm-audio");
  const auto junk = tmp / "broken_clip.wav";
  std::ofstream(junk) << "not a sound at all";
  // Every name resolves to the junk file, so the null comes from failing to read it and not from a
  // missing path.
  engine::SdlAudio dev(
      [&](const std::string&) { return std::optional<std::string>(junk.string()); });
  EXPECT_EQ(dev.loadClip("sounds/broken"), nullptr);
}

}  // namespace
