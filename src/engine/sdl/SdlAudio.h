#pragma once
#include <memory>
#include <vector>

#include "engine/audio/FileAudioDevice.h"

namespace engine {

// Sound on SDL2_mixer. Voices play on the mixer's channels; the music loop
// streams from its file on the mixer's music stream. Pitch is made by
// resampling the clip once per pitch (cached with the clip). When the output cannot be opened (no
// sound card) the device stays silent and says so once in the log; the game goes on.
class SdlAudio : public FileAudioDevice {
 public:
  // Opens the output, or with `openNow` false leaves that to openOutput()
  // (the game opens it after its first frame: the sound library is still
  // being loaded then). `SDL_AUDIODRIVER=dummy` gives a silent but working
  // output. `bufferFrames` trades latency against safety from drop-outs;
  // closing the output waits for two buffers to drain, so silent runs use a
  // small one.
  explicit SdlAudio(SoundFileResolver resolver, int bufferFrames = 1024, bool openNow = true);
  // Opens the output once (later calls do nothing). Until then, and when it
  // cannot be opened, the device is silent.
  void openOutput();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  int play(const AudioClip& clip, float pitch, float volume) override;
  bool isPlaying(int voice) const override;
  void stop(int voice) override;
  void stopAll() override;
  void setMusicVolume(float volume) override;
  bool isAudible() const override { return open_; }
  // Once a second: the decoded samples of a big clip (over kKeepDecodedBytes,
  // a splash's or a level clear's) not played for kIdleFrames are given
  // back; played again, the clip is decoded again from its file.
  void newFrame() override;
  static constexpr size_t kKeepDecodedBytes = 256u << 10;
  static constexpr long kIdleFrames = 120;
  // Bytes of decoded samples the clips hold (pitched copies included).
  size_t decodedBytes() const;

  // Output format after opening (0 when closed): frames a second, channels.
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 protected:
  AudioClipPtr makeClip(const std::string& name, const std::string& path) override;
  void startMusicOutput(const AudioClip& clip, float volume) override;
  void pauseMusicOutput(bool paused) override;
  void stopMusicOutput() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<int> channelVoice_;  // voice id playing on each channel
  bool open_ = false;
  int frequency_ = 0;
  int channels_ = 0;
  int nextVoice_ = 1;
  long frame_ = 0;
  int bufferFrames_ = 1024;
  bool tried_ = false;
};

}  // namespace engine
