/*
 * Finds clips by resource name and keeps the state of the one music loop, while the back end's
 * hooks make the clips and the sound.
 */
#include "engine/audio/FileAudioDevice.h"

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace engine {

AudioClipPtr FileAudioDevice::loadClip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const auto path = fileOf(name);
  if (!path && !Resources::assetsComplete()) {
    if (AudioClipPtr waiting = makeWaitingClip(name)) {
      // Later calls get this same object from the map, so makeClip() is not run for the name while
      // it stays there.
      clips_[name] = waiting;
      return waiting;
    }
  }
  if (!path) {
    log::line("audio: no sound resource named \"" + name + "\"");
    return nullptr;
  }
  AudioClipPtr clip = makeClip(name, *path);
  if (clip) clips_[name] = clip;
  return clip;
}

void FileAudioDevice::playMusic(const AudioClip& clip, float volume) {
  // Only the address is kept, so the clip must outlive its time as the music.
  music_ = &clip;
  musicPaused_ = false;
  startMusicOutput(clip, volume);
}

void FileAudioDevice::pauseMusic() {
  if (!music_) return;
  musicPaused_ = true;
  pauseMusicOutput(true);
}

void FileAudioDevice::resumeMusic() {
  if (!music_) return;
  musicPaused_ = false;
  pauseMusicOutput(false);
}

void FileAudioDevice::stopMusic() {
  music_ = nullptr;
  musicPaused_ = false;
  stopMusicOutput();
}

}  // namespace engine
