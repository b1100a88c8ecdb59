/*
 * Plays one looping clip through the shared device. The device has a single music channel, so
 * control calls first check that it still holds this player's clip and otherwise leave another
 * player's music alone.
 */
#include "engine/audio/MusicPlayer.h"

namespace engine {

void MusicPlayer::play() {
  if (!clip) return;
  AudioDevice& dev = audio();
  if (dev.musicClip() == clip.get() && dev.isMusicPaused()) {
    dev.resumeMusic();
    return;
  }
  if (dev.musicClip() == clip.get() && dev.isMusicPlaying()) return;
  // Volume is handed over only here; resuming a paused clip keeps the device's volume.
  dev.playMusic(*clip, volume);
}

void MusicPlayer::pause() {
  if (clip && audio().musicClip() == clip.get()) audio().pauseMusic();
}

void MusicPlayer::resume() {
  if (clip && audio().musicClip() == clip.get()) audio().resumeMusic();
}

void MusicPlayer::stop() {
  if (clip && audio().musicClip() == clip.get()) audio().stopMusic();
}

bool MusicPlayer::isPlaying() const {
  return clip && audio().musicClip() == clip.get() && audio().isMusicPlaying();
}
bool MusicPlayer::isPaused() const {
  return clip && audio().musicClip() == clip.get() && audio().isMusicPaused();
}

void MusicPlayer::setClip(const std::string& resourceName) {
  clip = audio().loadClip(resourceName);
}

}  // namespace engine
