/*
 * Imitates an audio output without sound: clips are cached by name, plays are logged while
 * recording is on, and music is only a clip pointer with a paused flag.
 */
#include "engine/audio/NullAudioDevice.h"

#include "engine/audio/WavInfo.h"

namespace engine {

NullAudioDevice::NullAudioDevice(SoundFileResolver resolver, float defaultLength)
    : resolver_(std::move(resolver)), defaultLength_(defaultLength) {}

AudioClipPtr NullAudioDevice::loadClip(const std::string& name) {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  float length = defaultLength_;
  if (resolver_) {
    const auto path = resolver_(name);
    // A failed lookup is not cached, so the next load of this name asks the resolver again.
    if (!path) return nullptr;
    length = wavLengthSeconds(*path).value_or(defaultLength_);
  }
  auto clip = std::make_shared<AudioClip>(name, length);
  clips_[name] = clip;
  return clip;
}

int NullAudioDevice::play(const AudioClip& clip, float pitch, float volume) {
  if (recording_) played_.push_back({clip.name(), pitch, volume});
  // Ids start at 1, leaving 0 to mean that nothing played.
  return nextVoice_++;
}

void NullAudioDevice::playMusic(const AudioClip& clip, float volume) {
  music_ = &clip;
  paused_ = false;
  musicVolume_ = volume;
  ++musicStarts_;
}

void NullAudioDevice::pauseMusic() {
  if (music_) paused_ = true;
}

void NullAudioDevice::resumeMusic() {
  if (music_) paused_ = false;
}

void NullAudioDevice::stopMusic() {
  music_ = nullptr;
  paused_ = false;
}

}  // namespace engine
