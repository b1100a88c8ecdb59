#pragma once
// Sound through the page's WebAudio: every clip is decoded by the browser
// (decodeAudioData, so WAV, MP3, Ogg or AAC, whatever the package holds)
// when the device is made, effects play as buffer sources with their pitch
// as the playback rate and a gain for the volume, and the one music loop
// plays as a looping source that can be paused where it is. Browsers start a
// page's audio only after the player touches, clicks or presses a key: the
// first of those resumes it. A clip asked for while the page's files are
// still arriving (engine::Resources::assetsComplete()) is silent until its
// file is in: filesArrived() decodes it then.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/FileAudioDevice.h"
#include "engine/web/SoundLengths.h"

namespace engine::web {

class WebAudio : public FileAudioDevice {
 public:
  // `resolver` finds a sound's file in the page's file system.
  explicit WebAudio(SoundFileResolver resolver);
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Starts decoding the file of every name (the game's clips), so they are
  // ready when first played.
  void preload(const std::vector<std::string>& names);
  // Every clip asked for has been decoded (or failed).
  bool decoded() const;
  // Sounds are heard from now on (before, plays are silent).
  void openOutput() { open_ = true; }
  // The rest of the page's files are in: the clips waiting for theirs are
  // decoded (or said missing).
  void filesArrived();

  int play(const AudioClip& clip, float pitch, float volume) override;
  bool isPlaying(int voice) const override;
  void stop(int voice) override;
  void stopAll() override;
  void setMusicVolume(float volume) override;
  bool isAudible() const override;

 protected:
  AudioClipPtr makeClip(const std::string& name, const std::string& path) override;
  AudioClipPtr makeWaitingClip(const std::string& name) override;
  void startMusicOutput(const AudioClip& clip, float volume) override;
  void pauseMusicOutput(bool paused) override;
  void stopMusicOutput() override;

 private:
  class WebClip;
  // The page's id of the decoded sound of resource `name` in file `path`.
  int buffer(const std::string& name, const std::string& path);

  std::map<std::string, int> buffers_;             // path -> id
  std::map<std::string, SoundLength> lengths_;     // "sounds/star" -> its exact length
  std::vector<std::shared_ptr<WebClip>> waiting_;  // clips whose file has not arrived
  float musicVolume_ = 1;
  bool open_ = false;
  bool context_ = false;
};

}  // namespace engine::web
