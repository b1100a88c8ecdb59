#include "engine/web/WebAudio.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/audio/WavInfo.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/web/SoundLengths.h"

// clang-format off
// The page's audio context, its decoded sounds (by id, 0 = none), the voices
// playing and the music loop.
EM_JS(int, tm_audio_start, (), {
  const AC = window.AudioContext || window.webkitAudioContext;
  if (!AC) return 0;
  // The page may have made it already, while the program was on its way.
  let ctx = Module.trailmazeAudioContext;
  if (!ctx) try { ctx = new AC(); } catch (e) { return 0; }
  const A = Module.tmAudio = {ctx: ctx, buffers: [null], states: [-1], spans: [null], voices: new Map(),
                              nextVoice: 1, music: null, hidden: false};
  // Audio starts with the player's first touch, click or key, as browsers ask.
  const unlock = function () {
    if (!A.hidden && ctx.state !== 'running' && ctx.state !== 'closed') ctx.resume().catch(function () {});
  };
  for (const ev of ['pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'keydown', 'click'])
    window.addEventListener(ev, unlock, {capture: true, passive: true});
  // A hidden page makes no sound; it comes back with the page.
  document.addEventListener('visibilitychange', function () {
    A.hidden = document.visibilityState === 'hidden';
    if (A.hidden) { if (ctx.state === 'running') { A.wasRunning = true; ctx.suspend().catch(function () {}); } }
    else if (A.wasRunning) { A.wasRunning = false; ctx.resume().catch(function () {}); }
  });
  A.startMusic = function () {
    const m = A.music;
    if (!m || m.paused || m.src) return;
    const b = A.buffers[m.id];
    if (!b) return;  // started when it has been decoded
    const g = ctx.createGain();
    g.gain.value = m.volume;
    g.connect(ctx.destination);
    const src = ctx.createBufferSource();
    src.buffer = b;
    src.loop = true;
    src.connect(g);
    // The loop turns within the recorded sound, past any encoder's silence.
    const span = A.spans[m.id], length = span[1] - span[0];
    src.loopStart = span[0];
    src.loopEnd = span[1];
    const at = length > 0 ? m.offset % length : 0;
    src.start(0, span[0] + at);
    m.src = src; m.gain = g; m.startedAt = ctx.currentTime - at;
  };
  A.stopMusicSource = function () {
    const m = A.music;
    if (!m || !m.src) return;
    const span = A.spans[m.id], length = span ? span[1] - span[0] : 0;
    m.offset = length > 0 ? (ctx.currentTime - m.startedAt) % length : 0;
    try { m.src.stop(); } catch (e) {}
    m.src.disconnect(); m.gain.disconnect();
    m.src = null; m.gain = null;
  };
  return 1;
});

// `exact` and `delay`: the recorded length and the encoder's silence before
// it, in seconds (0 when not known).
EM_JS(int, tm_audio_load, (const char* file, double exact, double delay), {
  const A = Module.tmAudio;
  if (!A) return 0;
  const path = UTF8ToString(file);
  const id = A.buffers.length;
  A.buffers.push(null);
  A.states.push(0);
  A.spans.push(null);
  let bytes;
  try { bytes = FS.readFile(path); } catch (e) { A.states[id] = -1; return id; }
  const data = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
  const ok = function (b) {
    // A browser that leaves the encoder's silence in gives a longer sound:
    // only the recorded part is played.
    let span = [0, b.duration];
    if (exact > 0) span = b.duration >= delay + exact - 0.002 && delay > 0 ? [delay, delay + exact] : [0, Math.min(exact, b.duration)];
    A.spans[id] = span;
    A.buffers[id] = b; A.states[id] = 1;
    if (A.music && A.music.id === id) A.startMusic();
  };
  const bad = function (e) {
    if (A.states[id] !== 0) return;
    A.states[id] = -1;
    console.warn('trailmaze: cannot decode the sound ' + path + ' (' + e + ')');
  };
  try {
    const p = A.ctx.decodeAudioData(data, ok, bad);
    if (p && p.catch) p.catch(bad);
  } catch (e) { bad(e); }
  return id;
});

// 0 decoding, 1 decoded, -1 failed.
EM_JS(int, tm_audio_state, (int id), {
  const A = Module.tmAudio;
  return A && id > 0 && id < A.states.length ? A.states[id] : -1;
});

EM_JS(double, tm_audio_duration, (int id), {
  const A = Module.tmAudio;
  const span = A && A.spans[id];
  return span ? span[1] - span[0] : 0;
});

EM_JS(int, tm_audio_running, (), {
  const A = Module.tmAudio;
  return A && A.ctx.state === 'running' ? 1 : 0;
});

EM_JS(int, tm_audio_play, (int id, double pitch, double volume), {
  const A = Module.tmAudio;
  const b = A && A.buffers[id];
  // Not yet heard (before the first touch) or not decoded: nothing is queued
  // to burst out later.
  if (!b || A.ctx.state !== 'running') return 0;
  // As many voices as the desktop has channels: the oldest gives way.
  if (A.voices.size >= 16) {
    const oldest = A.voices.keys().next().value;
    try { A.voices.get(oldest).stop(); } catch (e) {}
    A.voices.delete(oldest);
  }
  const src = A.ctx.createBufferSource();
  src.buffer = b;
  src.playbackRate.value = pitch;
  const g = A.ctx.createGain();
  g.gain.value = volume;
  src.connect(g);
  g.connect(A.ctx.destination);
  const voice = A.nextVoice++;
  A.voices.set(voice, src);
  src.onended = function () { A.voices.delete(voice); src.disconnect(); g.disconnect(); };
  const span = A.spans[id];
  src.start(0, span[0], span[1] - span[0]);
  return voice;
});

EM_JS(int, tm_audio_voice_playing, (int voice), {
  const A = Module.tmAudio;
  return A && A.voices.has(voice) ? 1 : 0;
});

EM_JS(void, tm_audio_stop, (int voice), {
  const A = Module.tmAudio;
  if (!A) return;
  const stop = function (v) {
    const src = A.voices.get(v);
    if (src) { try { src.stop(); } catch (e) {} A.voices.delete(v); }
  };
  if (voice > 0) stop(voice); else Array.from(A.voices.keys()).forEach(stop);
});

EM_JS(void, tm_music_play, (int id, double volume), {
  const A = Module.tmAudio;
  if (!A) return;
  A.stopMusicSource();
  A.music = {id: id, volume: volume, offset: 0, paused: false, src: null, gain: null, startedAt: 0};
  A.startMusic();
});

EM_JS(void, tm_music_pause, (int paused), {
  const A = Module.tmAudio;
  if (!A || !A.music) return;
  if (paused) { A.stopMusicSource(); A.music.paused = true; }
  else { A.music.paused = false; A.startMusic(); }
});

EM_JS(void, tm_music_stop, (), {
  const A = Module.tmAudio;
  if (!A) return;
  A.stopMusicSource();
  A.music = null;
});

EM_JS(void, tm_music_volume, (double volume), {
  const A = Module.tmAudio;
  if (!A || !A.music) return;
  A.music.volume = volume;
  if (A.music.gain) A.music.gain.gain.value = volume;
});
// clang-format on

namespace engine::web {

// A clip of the page: its decoded sound's id (0 while its file has not
// arrived: the clip is silent until then).
class WebAudio::WebClip : public AudioClip {
 public:
  WebClip(std::string name, float length, int buffer)
      : AudioClip(std::move(name), length), buffer(buffer) {}
  int buffer;
};

namespace {

double clampVolume(float v) {
  return std::clamp(static_cast<double>(v), 0.0, 1.0);
}

}  // namespace

WebAudio::WebAudio(SoundFileResolver resolver) : FileAudioDevice(std::move(resolver)) {
  context_ = tm_audio_start() != 0;
  if (const ReadResult list = Resources::readText("sounds/lengths", "json")) {
    for (const auto& [name, length] : soundLengths(list.data)) lengths_["sounds/" + name] = length;
  }
  if (!context_) log::line("audio: this browser has no WebAudio; the game runs silent");
}

WebAudio::~WebAudio() {
  if (!context_) return;
  tm_audio_stop(0);
  tm_music_stop();
}

int WebAudio::buffer(const std::string& name, const std::string& path) {
  if (auto it = buffers_.find(path); it != buffers_.end()) return it->second;
  const auto known = lengths_.find(name);
  const SoundLength l = known != lengths_.end() ? known->second : SoundLength{};
  const int id = context_ ? tm_audio_load(path.c_str(), l.seconds, l.delay) : 0;
  buffers_[path] = id;
  return id;
}

void WebAudio::preload(const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (const auto path = fileOf(name)) buffer(name, *path);
}

bool WebAudio::decoded() const {
  for (const auto& [path, id] : buffers_)
    if (tm_audio_state(id) == 0) return false;
  return true;
}

AudioClipPtr WebAudio::makeClip(const std::string& name, const std::string& path) {
  const int id = buffer(name, path);
  if (context_ && tm_audio_state(id) < 0) {
    log::line("audio: cannot read " + path);
    return nullptr;
  }
  // The package's list of lengths, a WAV file's header, or else the length
  // decoded (known once the browser has decoded it).
  float length = 0;
  if (auto known = lengths_.find(name); known != lengths_.end())
    length = static_cast<float>(known->second.seconds);
  if (length <= 0) length = wavLengthSeconds(path).value_or(0.0f);
  if (length <= 0) length = static_cast<float>(tm_audio_duration(id));
  return std::make_shared<WebClip>(name, length, id);
}

AudioClipPtr WebAudio::makeWaitingClip(const std::string& name) {
  // Its file may be among those still arriving: a silent clip of the length
  // the list gives, until filesArrived().
  const auto known = lengths_.find(name);
  auto clip = std::make_shared<WebClip>(
      name, known != lengths_.end() ? static_cast<float>(known->second.seconds) : 0.0f, 0);
  waiting_.push_back(clip);
  return clip;
}

void WebAudio::filesArrived() {
  std::vector<std::shared_ptr<WebClip>> waiting;
  waiting.swap(waiting_);
  for (const auto& clip : waiting) {
    const auto path = fileOf(clip->name());
    if (!path) {
      log::line("audio: no sound resource named \"" + clip->name() + "\"");
      continue;
    }
    clip->buffer = buffer(clip->name(), *path);
    // Music asked for before its file came starts now (once decoded).
    if (musicClip() == clip.get() && context_) {
      tm_music_play(clip->buffer, clampVolume(musicVolume_));
      if (isMusicPaused()) tm_music_pause(1);
    }
  }
}

int WebAudio::play(const AudioClip& clip, float pitch, float volume) {
  if (!open_ || !context_) return 0;
  const auto* wc = dynamic_cast<const WebClip*>(&clip);
  if (!wc || pitch <= 0) return 0;
  return tm_audio_play(wc->buffer, pitch, clampVolume(volume));
}

bool WebAudio::isPlaying(int voice) const {
  return context_ && voice > 0 && tm_audio_voice_playing(voice) != 0;
}

void WebAudio::stop(int voice) {
  if (context_ && voice > 0) tm_audio_stop(voice);
}

void WebAudio::stopAll() {
  if (context_) tm_audio_stop(0);
}

void WebAudio::startMusicOutput(const AudioClip& clip, float volume) {
  musicVolume_ = volume;
  if (!context_) return;
  const auto* wc = dynamic_cast<const WebClip*>(&clip);
  if (!wc) return;
  tm_music_play(wc->buffer, clampVolume(volume));
}

void WebAudio::pauseMusicOutput(bool paused) {
  if (context_) tm_music_pause(paused ? 1 : 0);
}

void WebAudio::stopMusicOutput() {
  if (context_) tm_music_stop();
}

void WebAudio::setMusicVolume(float volume) {
  musicVolume_ = volume;
  if (context_) tm_music_volume(clampVolume(volume));
}

bool WebAudio::isAudible() const {
  return context_ && open_;
}

}  // namespace engine::web
