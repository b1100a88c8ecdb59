#pragma once
// A tiny deterministic synthesiser: oscillators, envelopes, filters, plucked
// strings and a small reverb, all mixing into mono float buffers. The same
// program always writes the same bytes, so the clips in assets/sounds can be
// rebuilt and checked.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

inline int samples(double seconds) {
  return static_cast<int>(std::lround(seconds * kRate));
}
inline double midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Deterministic noise (a 32-bit LCG), values in [-1, 1).
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x1234567u) : state_(seed) {}
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>((state_ >> 8) & 0xFFFFFF) / 8388608.0f - 1.0f;
  }
  float uniform() { return (next() + 1.0f) * 0.5f; }

 private:
  uint32_t state_;
};

// Adds `src` into `dst` starting at sample `at` (grows `dst` when needed).
inline void mixInto(Buffer& dst, const Buffer& src, int at, float gain = 1.0f) {
  if (at < 0) return;
  if (dst.size() < src.size() + static_cast<size_t>(at)) dst.resize(src.size() + at, 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[at + i] += src[i] * gain;
}

// Adds `src` into the loop `dst` starting at `at`, wrapping around its end.
inline void mixWrapped(Buffer& dst, const Buffer& src, int at, float gain = 1.0f) {
  const size_t n = dst.size();
  for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % n] += src[i] * gain;
}

// Attack, then exponential decay with time constant `tau` (seconds).
inline float envAD(double t, double attack, double tau) {
  if (t < 0) return 0.0f;
  if (t < attack) return static_cast<float>(std::sin(0.5 * kPi * t / attack));
  return static_cast<float>(std::exp(-(t - attack) / tau));
}

// Attack, sustain level 1, release over `release` after `hold` seconds.
inline float envASR(double t, double attack, double hold, double release) {
  if (t < 0) return 0.0f;
  if (t < attack) {
    const double x = t / attack;
    return static_cast<float>(x * x * (3 - 2 * x));
  }
  if (t < hold) return 1.0f;
  const double r = (t - hold) / release;
  if (r >= 1) return 0.0f;
  return static_cast<float>((1 - r) * (1 - r));
}

// Fades the last `seconds` of a note out, so a note cut at the end of its
// buffer ends without a click.
inline void fadeTail(Buffer& b, double seconds = 0.03) {
  const size_t n = std::min(b.size(), static_cast<size_t>(samples(seconds)));
  for (size_t i = 0; i < n; ++i) {
    const double x = static_cast<double>(i) / n;
    b[b.size() - 1 - i] *= static_cast<float>(x * x);
  }
}

// Plucked string (Karplus-Strong) with a gentle damping filter.
inline Buffer pluck(double freq, double seconds, double brightness, uint32_t seed,
                    float damping = 0.996f) {
  Buffer out(samples(seconds), 0.0f);
  const int period = std::max(2, static_cast<int>(std::lround(kRate / freq)));
  Noise noise(seed);
  std::vector<float> line(period);
  float lp = 0.0f;
  for (int i = 0; i < period; ++i) {
    // Low-passed noise burst: a softer, rounder attack.
    lp += static_cast<float>(brightness) * (noise.next() - lp);
    line[i] = lp;
  }
  // No DC in the excitation, or the string would ring with an offset.
  float mean = 0.0f;
  for (float x : line) mean += x;
  mean /= static_cast<float>(period);
  for (float& x : line) x -= mean;
  int idx = 0;
  float prev = line[period - 1];
  for (size_t i = 0; i < out.size(); ++i) {
    const float cur = line[idx];
    out[i] = cur;
    line[idx] = damping * 0.5f * (cur + prev);
    prev = cur;
    idx = (idx + 1) % period;
  }
  fadeTail(out);
  return out;
}

// A bell from two-operator FM: carrier `freq`, modulator at `ratio`, index decaying.
inline Buffer fmBell(double freq, double seconds, double ratio, double index, double tau) {
  Buffer out(samples(seconds), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = envAD(t, 0.002, tau);
    const double mod = index * std::exp(-t / (tau * 0.5)) * std::sin(2 * kPi * freq * ratio * t);
    out[i] = static_cast<float>(env * std::sin(2 * kPi * freq * t + mod));
  }
  fadeTail(out);
  return out;
}

// Marimba-like bar: fundamental plus its fourth partial, which dies faster.
inline Buffer marimba(double freq, double seconds, double tau) {
  Buffer out(samples(seconds), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double a = envAD(t, 0.0015, tau);
    const double b = envAD(t, 0.0008, tau * 0.25);
    double s = a * std::sin(2 * kPi * freq * t);
    if (freq * 3.93 < kRate * 0.45) s += 0.35 * b * std::sin(2 * kPi * freq * 3.93 * t);
    out[i] = static_cast<float>(s);
  }
  fadeTail(out);
  return out;
}

// Warm pad voice: a few harmonics of a saw, two slightly detuned copies.
inline Buffer pad(double freq, double seconds, double attack, double release) {
  Buffer out(samples(seconds + release), 0.0f);
  const double detune[2] = {0.9977, 1.0023};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = envASR(t, attack, seconds, release);
    if (env <= 0) continue;
    double s = 0;
    for (double d : detune) {
      for (int h = 1; h <= 5; ++h) {
        const double f = freq * d * h;
        if (f > kRate * 0.4) break;
        s += std::sin(2 * kPi * f * t + h * 0.7) / (h * h * 0.8 + 0.2);
      }
    }
    out[i] = static_cast<float>(env * s * 0.25);
  }
  fadeTail(out);
  return out;
}

inline void lowpass(Buffer& b, double cutoff) {
  const float a = static_cast<float>(1.0 - std::exp(-2 * kPi * cutoff / kRate));
  float y = 0;
  for (float& x : b) {
    y += a * (x - y);
    x = y;
  }
}

inline void highpass(Buffer& b, double cutoff) {
  const float a = static_cast<float>(std::exp(-2 * kPi * cutoff / kRate));
  float prevX = 0, y = 0;
  for (float& x : b) {
    y = a * (y + x - prevX);
    prevX = x;
    x = y;
  }
}

// Small Schroeder reverb (four combs, two all-passes); returns the wet signal.
inline Buffer reverb(const Buffer& in, double seconds, float feedback = 0.78f) {
  Buffer out(in.size() + samples(seconds), 0.0f);
  const int combs[4] = {1116 / 2, 1188 / 2, 1277 / 2, 1356 / 2};
  const int alls[2] = {556 / 2, 441 / 2};
  for (int c : combs) {
    std::vector<float> line(c, 0.0f);
    float damp = 0;
    for (size_t i = 0, k = 0; i < out.size(); ++i, k = (k + 1) % c) {
      const float x = i < in.size() ? in[i] : 0.0f;
      const float y = line[k];
      damp = y * 0.6f + damp * 0.4f;
      line[k] = x + damp * feedback;
      out[i] += y * 0.25f;
    }
  }
  for (int a : alls) {
    std::vector<float> line(a, 0.0f);
    for (size_t i = 0, k = 0; i < out.size(); ++i, k = (k + 1) % a) {
      const float y = line[k];
      const float x = out[i];
      line[k] = x + y * 0.5f;
      out[i] = y - x * 0.5f;
    }
  }
  return out;
}

// Scales so that the loudest sample is `peak`; fades the last `fade` seconds out.
inline void finish(Buffer& b, float peak, double fade = 0.02) {
  float m = 0;
  for (float x : b) m = std::max(m, std::fabs(x));
  if (m > 0) {
    for (float& x : b) x *= peak / m;
  }
  const int n = std::min<int>(samples(fade), static_cast<int>(b.size()));
  for (int i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / n;
}

// Writes a 16-bit mono PCM WAV file. Returns false when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& b);

}  // namespace synth
