/*
 * Tracks one voice id on the shared device, so a new play() or the object's destruction silences
 * the previous one.
 */
#include "engine/audio/SoundSource.h"

namespace engine {

void SoundSource::play() {
  if (voice_) audio().stop(voice_);
  voice_ = clip ? audio().play(*clip, pitch, volume) : 0;
}

void SoundSource::playOneShot(const AudioClipPtr& c, float oneShotPitch, float oneShotVolume) {
  // The voice id is dropped, so stop() cannot reach a one-shot.
  if (c) audio().play(*c, oneShotPitch, oneShotVolume * volume);
}

void SoundSource::stop() {
  if (voice_) audio().stop(voice_);
  voice_ = 0;
}

bool SoundSource::isPlaying() const {
  return voice_ && audio().isPlaying(voice_);
}

void SoundSource::setClip(const std::string& resourceName) {
  clip = audio().loadClip(resourceName);
}

void SoundSource::onDestroy() {
  stop();
}

}  // namespace engine
