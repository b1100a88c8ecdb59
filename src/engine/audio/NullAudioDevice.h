#pragma once
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Silent device for tests and for runs without sound. It remembers what was
// played so tests can check it, unless told not to: the device a program falls
// back on plays for as long as the program runs and must keep nothing per
// sound. Without a resolver every name loads (as a clip of `defaultLength`
// seconds); with one, only names it finds load, with the length read from the
// WAV header.
class NullAudioDevice : public AudioDevice {
 public:
  struct Played {
    std::string clip;
    float pitch;
    float volume;
  };

  explicit NullAudioDevice(SoundFileResolver resolver = {}, float defaultLength = 0.5f);

  AudioClipPtr loadClip(const std::string& name) override;
  int play(const AudioClip& clip, float pitch, float volume) override;
  bool isPlaying(int) const override { return false; }
  void stop(int) override {}
  void stopAll() override {}

  void playMusic(const AudioClip& clip, float volume) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  void setMusicVolume(float volume) override { musicVolume_ = volume; }
  bool isMusicPlaying() const override { return music_ && !paused_; }
  bool isMusicPaused() const override { return music_ && paused_; }
  const AudioClip* musicClip() const override { return music_; }
  bool isAudible() const override { return false; }

  const std::vector<Played>& played() const { return played_; }
  void clearPlayed() { played_.clear(); }
  // Whether play() adds to played() (on by default).
  void setRecording(bool on) {
    recording_ = on;
    if (!on) played_ = {};
  }
  // How many times music was started from the beginning.
  int musicStarts() const { return musicStarts_; }
  float musicVolume() const { return musicVolume_; }

 private:
  SoundFileResolver resolver_;
  float defaultLength_;
  std::map<std::string, AudioClipPtr> clips_;
  std::vector<Played> played_;
  bool recording_ = true;
  const AudioClip* music_ = nullptr;
  bool paused_ = false;
  int musicStarts_ = 0;
  float musicVolume_ = 1.0f;
  int nextVoice_ = 1;
};

}  // namespace engine
