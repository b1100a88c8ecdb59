#include "engine/audio/SoundSource.h"

namespace engine {

void SoundSource::play() {
  if (voice_) audio().stop(voice_);
  voice_ = clip ? audio().play(*clip, pitch, volume) : 0;
}

void SoundSource::playOneShot(const AudioClipPtr& c, float oneShotPitch, float oneShotVolume) {
  if (c) audio().play(*c, oneShotPitch, oneShotVolume * volume);
}

void SoundSource::stop() {
  if (voice_) audio().stop(voice_);
  voice_ = 0;
}

bool SoundSource::isPlaying() const { return voice_ && audio().isPlaying(voice_); }

void SoundSource::setClip(const std::string& resourceName) { clip = audio().loadClip(resourceName); }

void SoundSource::onDestroy() { stop(); }

void MusicPlayer::play() {
  if (!clip) return;
  AudioDevice& dev = audio();
  if (dev.musicClip() == clip.get() && dev.isMusicPaused()) {
    dev.resumeMusic();
    return;
  }
  if (dev.musicClip() == clip.get() && dev.isMusicPlaying()) return;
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

bool MusicPlayer::isPlaying() const { return clip && audio().musicClip() == clip.get() && audio().isMusicPlaying(); }
bool MusicPlayer::isPaused() const { return clip && audio().musicClip() == clip.get() && audio().isMusicPaused(); }

void MusicPlayer::setClip(const std::string& resourceName) { clip = audio().loadClip(resourceName); }

}  // namespace engine
