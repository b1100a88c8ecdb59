#pragma once
#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"
// Code that reached MusicPlayer through this header keeps working.
#include "engine/audio/MusicPlayer.h"

namespace engine {

// Plays clips on the program's audio device: its own clip with play(), or any
// clip once with playOneShot(). Stops what it plays when its object goes.
class SoundSource : public Component {
 public:
  AudioClipPtr clip;
  float pitch = 1.0f;
  float volume = 1.0f;

  // Plays `clip` at `pitch` and `volume`; the previous play of this source stops.
  void play();
  // Plays `c` once beside whatever this source plays (nullptr: nothing).
  void playOneShot(const AudioClipPtr& c, float oneShotPitch = 1.0f, float oneShotVolume = 1.0f);
  void stop();
  // The last play() is still sounding.
  bool isPlaying() const;
  // Loads the clip of a resource name through the device ("sounds/step").
  void setClip(const std::string& resourceName);

  void onDestroy() override;

 private:
  int voice_ = 0;
};

}  // namespace engine
