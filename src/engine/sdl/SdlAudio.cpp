#include "engine/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/WavInfo.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/services/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 16;

// A clip of the output: its file, the samples converted to the output format
// (decoded on first play; music streams from the file instead), and its
// resampled copies.
class SdlClip : public AudioClip {
 public:
  SdlClip(std::string name, float length, std::string path)
      : AudioClip(std::move(name), length), path_(std::move(path)) {}
  ~SdlClip() override {
    releaseSamples();
    if (music_) Mix_FreeMusic(music_);
  }

  // Frees the decoded samples (the next play decodes them again).
  void releaseSamples() {
    for (auto& [key, p] : pitched_) Mix_FreeChunk(p.chunk);
    pitched_.clear();
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
  }
  size_t decodedBytes() const {
    size_t n = chunk_ ? chunk_->alen : 0;
    for (const auto& [key, p] : pitched_) n += p.samples.size() * sizeof(Sint16);
    return n;
  }
  // Whether one of this clip's chunks is the one playing on `channel`.
  bool playsOn(int channel) const {
    if (!Mix_Playing(channel)) return false;
    const Mix_Chunk* c = Mix_GetChunk(channel);
    if (c && c == chunk_) return true;
    for (const auto& [key, p] : pitched_)
      if (c == p.chunk) return true;
    return false;
  }
  long lastPlayed = 0;  // the device's frame of the last play

  const std::string& path() const { return path_; }

  // The decoded samples; nullptr (with one log line) when the file cannot be read.
  Mix_Chunk* chunk() {
    if (!chunk_ && !failed_) {
      chunk_ = Mix_LoadWAV(path_.c_str());
      if (!chunk_) {
        failed_ = true;
        log::line("audio: cannot read " + path_ + " (" + Mix_GetError() + ")");
      }
    }
    return chunk_;
  }

  // The clip as a stream for the music channel.
  Mix_Music* music() {
    if (!music_) music_ = Mix_LoadMUS(path_.c_str());
    if (!music_) log::line("audio: cannot stream " + path_ + " (" + Mix_GetError() + ")");
    return music_;
  }

  // The chunk for `pitch`, made on first use by linear resampling of 16-bit frames.
  Mix_Chunk* chunkFor(float pitch, int channels) {
    Mix_Chunk* base = chunk();
    const int key = static_cast<int>(std::lround(pitch * 100.0f));
    if (!base || key == 100 || key <= 0) return base;
    auto it = pitched_.find(key);
    if (it != pitched_.end()) return it->second.chunk;
    const double step = key / 100.0;
    const Sint16* src = reinterpret_cast<const Sint16*>(base->abuf);
    const size_t frames = base->alen / (2 * channels);
    if (frames == 0) return base;
    const size_t outFrames = static_cast<size_t>(frames / step);
    Pitched p;
    p.samples.resize(outFrames * channels);
    for (size_t i = 0; i < outFrames; ++i) {
      const double pos = i * step;
      const size_t a = std::min(static_cast<size_t>(pos), frames - 1);
      const size_t b = std::min(a + 1, frames - 1);
      const double f = pos - static_cast<double>(a);
      for (int c = 0; c < channels; ++c) {
        const double v = src[a * channels + c] * (1 - f) + src[b * channels + c] * f;
        p.samples[i * channels + c] = static_cast<Sint16>(std::clamp(v, -32768.0, 32767.0));
      }
    }
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(Sint16)));
    Mix_Chunk* chunk = p.chunk;
    pitched_.emplace(key, std::move(p));
    return chunk;
  }

 private:
  struct Pitched {
    std::vector<Sint16> samples;
    Mix_Chunk* chunk = nullptr;
  };
  std::string path_;
  Mix_Chunk* chunk_ = nullptr;
  Mix_Music* music_ = nullptr;
  bool failed_ = false;
  std::map<int, Pitched> pitched_;
};

int toMixVolume(float v) {
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlAudio::Impl {
  bool subsystem = false;
};

SdlAudio::SdlAudio(SoundFileResolver resolver, int bufferFrames, bool openNow)
    : FileAudioDevice(std::move(resolver)),
      impl_(std::make_unique<Impl>()),
      bufferFrames_(bufferFrames) {
  if (openNow) openOutput();
}

void SdlAudio::openOutput() {
  if (tried_) return;
  tried_ = true;
  if (std::string why; !sdl::libraries::available(sdl::libraries::Library::Sound, &why)) {
    log::line("audio: " + why + "; the game runs silent");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::line("audio: no sound output (" + std::string(SDL_GetError()) + "); the game runs silent");
    return;
  }
  impl_->subsystem = true;
  // 16-bit so pitched copies can be resampled directly; the frequency and
  // channel count follow what the output prefers.
  if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, bufferFrames_, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    log::line("audio: cannot open the sound output (" + std::string(Mix_GetError()) +
              "); the game runs silent");
    return;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&frequency_, &format, &channels_);
  if (format != AUDIO_S16SYS) {
    log::line("audio: unexpected output format; the game runs silent");
    Mix_CloseAudio();
    frequency_ = channels_ = 0;
    return;
  }
  Mix_AllocateChannels(kChannels);
  channelVoice_.assign(kChannels, 0);
  open_ = true;
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  dropClips();  // their samples go before the output closes
  if (open_) Mix_CloseAudio();
  if (impl_->subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudio::makeClip(const std::string& name, const std::string& path) {
  const auto length = wavLengthSeconds(path);
  if (!open_) {
    // Silent output: keep a clip with the right length so timing still works.
    return std::make_shared<AudioClip>(name, length.value_or(0.0f));
  }
  // A WAV file is decoded on its first play (so loading costs nothing at
  // start-up); any other file is decoded now, which also refuses one that
  // cannot be read.
  auto clip = std::make_shared<SdlClip>(name, length.value_or(0.0f), path);
  if (!length) {
    Mix_Chunk* chunk = clip->chunk();
    if (!chunk) return nullptr;
    clip = std::make_shared<SdlClip>(
        name, static_cast<float>(chunk->alen) / (2.0f * channels_ * frequency_), path);
  }
  return clip;
}

int SdlAudio::play(const AudioClip& clip, float pitch, float volume) {
  if (!open_) return 0;
  auto* sc = dynamic_cast<const SdlClip*>(&clip);
  if (!sc) return 0;
  auto* clipOut = const_cast<SdlClip*>(sc);
  Mix_Chunk* chunk = clipOut->chunkFor(pitch, channels_);
  if (!chunk) return 0;
  clipOut->lastPlayed = frame_;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) {
    // Every voice is busy: the oldest sound gives way to the new one.
    channel = 0;
    for (int c = 1; c < kChannels; ++c) {
      if (channelVoice_[c] < channelVoice_[channel]) channel = c;
    }
    Mix_HaltChannel(channel);
    channel = Mix_PlayChannel(channel, chunk, 0);
    if (channel < 0) return 0;
  }
  Mix_Volume(channel, toMixVolume(volume));
  const int voice = nextVoice_++;
  channelVoice_[channel] = voice;
  return voice;
}

void SdlAudio::newFrame() {
  if (!open_ || ++frame_ % 60 != 0) return;
  for (const auto& [name, clip] : clips()) {
    auto* sc = dynamic_cast<SdlClip*>(clip.get());
    if (!sc || frame_ - sc->lastPlayed <= kIdleFrames || sc->decodedBytes() <= kKeepDecodedBytes)
      continue;
    bool playing = false;
    for (int c = 0; c < kChannels && !playing; ++c) playing = sc->playsOn(c);
    if (!playing) sc->releaseSamples();
  }
}

size_t SdlAudio::decodedBytes() const {
  size_t n = 0;
  for (const auto& [name, clip] : clips())
    if (auto* sc = dynamic_cast<const SdlClip*>(clip.get())) n += sc->decodedBytes();
  return n;
}

bool SdlAudio::isPlaying(int voice) const {
  if (!open_ || voice <= 0) return false;
  for (int c = 0; c < kChannels; ++c) {
    if (channelVoice_[c] == voice) return Mix_Playing(c) != 0;
  }
  return false;
}

void SdlAudio::stop(int voice) {
  if (!open_ || voice <= 0) return;
  for (int c = 0; c < kChannels; ++c) {
    if (channelVoice_[c] == voice) Mix_HaltChannel(c);
  }
}

void SdlAudio::stopAll() {
  if (!open_) return;
  for (int c = 0; c < kChannels; ++c) Mix_HaltChannel(c);
}

void SdlAudio::startMusicOutput(const AudioClip& clip, float volume) {
  if (!open_) return;
  auto* sc = dynamic_cast<const SdlClip*>(&clip);
  if (!sc) return;
  // Music streams from its file, so a long loop costs nothing to load.
  Mix_Music* m = const_cast<SdlClip*>(sc)->music();
  if (!m) return;
  Mix_VolumeMusic(toMixVolume(volume));
  Mix_PlayMusic(m, -1);
}

void SdlAudio::pauseMusicOutput(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_PauseMusic();
  else
    Mix_ResumeMusic();
}

void SdlAudio::stopMusicOutput() {
  if (open_) Mix_HaltMusic();
}

void SdlAudio::setMusicVolume(float volume) {
  if (open_) Mix_VolumeMusic(toMixVolume(volume));
}

}  // namespace engine
