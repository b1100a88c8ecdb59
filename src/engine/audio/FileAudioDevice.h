#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

// What the sound back ends share: a clip is looked up by name through the
// resolver and made once from its file (by the back end), and the one music
// loop's state (which clip, paused or not) is kept here; the back end makes
// the sound.
class FileAudioDevice : public AudioDevice {
 public:
  explicit FileAudioDevice(SoundFileResolver resolver) : resolver_(std::move(resolver)) {}

  // The clip of a resource, made by makeClip() from its file on first use
  // and shared after; nullptr (with one log line) when the resource has no
  // file or the back end cannot use it (then it is tried again next time).
  AudioClipPtr loadClip(const std::string& name) final;

  void playMusic(const AudioClip& clip, float volume) final;
  void pauseMusic() final;
  void resumeMusic() final;
  void stopMusic() final;
  bool isMusicPlaying() const final { return music_ && !musicPaused_; }
  bool isMusicPaused() const final { return music_ && musicPaused_; }
  const AudioClip* musicClip() const final { return music_; }

 protected:
  // The clip of resource `name` in file `path`, or nullptr (the back end
  // logs why).
  virtual AudioClipPtr makeClip(const std::string& name, const std::string& path) = 0;
  // A resource without a file while the assets are still arriving
  // (engine::Resources::assetsComplete()): a back end may give a clip that
  // stays silent until its file is in; nullptr (the default) says it is
  // missing.
  virtual AudioClipPtr makeWaitingClip(const std::string& /*name*/) { return nullptr; }
  // The music loop's sound: `clip` from its beginning, looping; paused where
  // it is or going on; stopped.
  virtual void startMusicOutput(const AudioClip& clip, float volume) = 0;
  virtual void pauseMusicOutput(bool paused) = 0;
  virtual void stopMusicOutput() = 0;

  // The file of a resource, or nothing.
  std::optional<std::string> fileOf(const std::string& name) const {
    return resolver_ ? resolver_(name) : std::nullopt;
  }
  const std::map<std::string, AudioClipPtr>& clips() const { return clips_; }
  // Lets go of every clip (a back end whose clips need its output open).
  void dropClips() { clips_.clear(); }

 private:
  SoundFileResolver resolver_;
  std::map<std::string, AudioClipPtr> clips_;
  const AudioClip* music_ = nullptr;
  bool musicPaused_ = false;
};

}  // namespace engine
