#pragma once
#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

// The one looping music clip, on the device's music channel.
class MusicPlayer : public Component {
 public:
  AudioClipPtr clip;
  float volume = 0.8f;

  // Starts `clip` from the beginning, looping (a paused one resumes instead).
  void play();
  void pause();
  void resume();
  void stop();
  // Sounding now: started and neither paused nor stopped.
  bool isPlaying() const;
  bool isPaused() const;
  void setClip(const std::string& resourceName);
};

}  // namespace engine
