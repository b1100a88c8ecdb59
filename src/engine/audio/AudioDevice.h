#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Finds the file of a sound resource: "sounds/star" -> ".../assets/sounds/star.wav".
// Returns nothing when there is no such resource.
using SoundFileResolver = std::function<std::optional<std::string>(const std::string& name)>;

// The audio output: loads clips, plays them as short voices at a pitch and a
// volume, and keeps one looping music clip. Every call is cheap and safe when
// the output could not be opened (nothing is heard then).
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // The clip of a resource name, loaded once and shared; nullptr (with one log
  // line) when the resource is missing or unreadable.
  virtual AudioClipPtr loadClip(const std::string& name) = 0;

  // Plays `clip` once. pitch 1 = as recorded, 0.5 = an octave down, twice as long;
  // volume 0..1. Returns a voice id (> 0), or 0 when nothing could be played.
  virtual int play(const AudioClip& clip, float pitch, float volume) = 0;
  virtual bool isPlaying(int voice) const = 0;
  virtual void stop(int voice) = 0;
  virtual void stopAll() = 0;

  // The single music loop: playMusic starts `clip` from its beginning, looping.
  virtual void playMusic(const AudioClip& clip, float volume) = 0;
  virtual void pauseMusic() = 0;
  virtual void resumeMusic() = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicVolume(float volume) = 0;
  // Music is sounding (started, neither paused nor stopped).
  virtual bool isMusicPlaying() const = 0;
  virtual bool isMusicPaused() const = 0;
  virtual const AudioClip* musicClip() const = 0;

  // Called once a frame; a device may give back what it no longer needs.
  virtual void newFrame() {}

  // Whether sound actually reaches an output (false for the null device or a
  // device that failed to open).
  virtual bool isAudible() const = 0;
};

// The device the program runs with; a NullAudioDevice until one is installed.
// Components reach sound through this, so game code never names a back end.
AudioDevice& audio();
// Installs `device` (not owned; pass nullptr to go back to the null device).
void setAudio(AudioDevice* device);

}  // namespace engine
