// The game's clips. Each function builds one clip from the pieces of Synth.h.

#include "Sounds.h"

#include "Synth.h"

namespace synth {

namespace {

// Short soft tap played when the token starts a run.
Buffer step() {
  Buffer b(samples(0.07), 0.0f);
  Noise n(7);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 700 + 500 * std::exp(-t / 0.01);
    phase += 2 * kPi * f / kRate;
    b[i] = static_cast<float>(envAD(t, 0.001, 0.014) * std::sin(phase) +
                              0.25 * envAD(t, 0.0005, 0.003) * n.next());
  }
  lowpass(b, 5000);
  finish(b, 0.55f, 0.01);
  return b;
}

// Effect choice 0: a wooden marimba knock.
Buffer effectWood() {
  Buffer b = marimba(midi(84), 0.16, 0.035);
  finish(b, 0.6f, 0.02);
  return b;
}

// Effect choice 1: a water drop (a quick rising sine).
Buffer effectDrop() {
  Buffer b(samples(0.12), 0.0f);
  double phase = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = 650 * std::pow(2.0, std::min(t / 0.045, 1.0) * 1.2);
    phase += 2 * kPi * f / kRate;
    b[i] = static_cast<float>(envAD(t, 0.002, 0.028) * std::sin(phase));
  }
  finish(b, 0.6f, 0.02);
  return b;
}

// Effect choice 2: a small glass bell.
Buffer effectBell() {
  Buffer b = fmBell(midi(91), 0.28, 3.5, 1.6, 0.07);
  Buffer w = reverb(b, 0.1, 0.6f);
  mixInto(b, w, 0, 0.25f);
  finish(b, 0.5f, 0.03);
  return b;
}

// A star pops onto the clear layer: a bright bell fifth with a sparkle run.
Buffer star() {
  Buffer b;
  mixInto(b, fmBell(midi(84), 0.8, 2.0, 1.2, 0.22), 0, 0.6f);
  mixInto(b, fmBell(midi(91), 0.8, 2.0, 1.0, 0.18), samples(0.01), 0.45f);
  const int sparkle[5] = {96, 100, 103, 108, 112};
  for (int i = 0; i < 5; ++i)
    mixInto(b, fmBell(midi(sparkle[i]), 0.25, 1.5, 0.5, 0.04), samples(0.03 + 0.035 * i), 0.18f);
  Buffer w = reverb(b, 0.4);
  mixInto(b, w, 0, 0.3f);
  finish(b, 0.7f, 0.1);
  return b;
}

// Time warning: a gentle falling two-note beep (played twice by the game).
Buffer timeWarning() {
  Buffer b(samples(0.46), 0.0f);
  const double notes[2] = {midi(88), midi(84)};
  for (int k = 0; k < 2; ++k) {
    const double start = 0.2 * k;
    for (int i = samples(start); i < samples(start + 0.18); ++i) {
      const double t = static_cast<double>(i) / kRate - start;
      // Triangle from odd harmonics: clear but not harsh.
      double s = 0;
      for (int h = 1; h <= 7; h += 2)
        s += ((h / 2) % 2 ? -1.0 : 1.0) * std::sin(2 * kPi * notes[k] * h * t) / (h * h);
      b[i] += static_cast<float>(envASR(t, 0.008, 0.11, 0.06) * s);
    }
  }
  finish(b, 0.6f, 0.02);
  return b;
}

// Confetti: a party-popper burst, a rising pluck fanfare and falling sparkles.
Buffer confetti() {
  Buffer b(samples(1.6), 0.0f);
  Noise n(99);
  Buffer pop(samples(0.09), 0.0f);
  for (size_t i = 0; i < pop.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    pop[i] = static_cast<float>(envAD(t, 0.001, 0.018) * n.next());
  }
  lowpass(pop, 3500);
  highpass(pop, 300);
  mixInto(b, pop, 0, 1.0f);
  const int fanfare[5] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i)
    mixInto(b, pluck(midi(fanfare[i]), 1.0, 0.7, 11 + i), samples(0.06 + 0.055 * i), 0.5f);
  for (int k = 0; k < 28; ++k) {
    const double at = 0.12 + 1.1 * n.uniform() * n.uniform();
    const double f = midi(96 + 14 * n.uniform());
    mixInto(b, fmBell(f, 0.12, 1.41, 0.8, 0.02), samples(at), 0.08f + 0.06f * n.uniform());
  }
  Buffer w = reverb(b, 0.5);
  mixInto(b, w, 0, 0.35f);
  b.resize(samples(1.6));
  finish(b, 0.75f, 0.25);
  return b;
}

// Splash 1: the logo fades in; an airy swell with a soft chord.
Buffer splashFadeLogo() {
  const double len = 1.0;
  Buffer b(samples(len), 0.0f);
  Noise n(5);
  float lp = 0, lp2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double cutoff = 300 + 2500 * std::min(t / 0.7, 1.0);
    const float a = static_cast<float>(1.0 - std::exp(-2 * kPi * cutoff / kRate));
    lp += a * (n.next() - lp);
    lp2 += a * (lp - lp2);
    b[i] = static_cast<float>(envASR(t, 0.6, 0.7, 0.3) * lp2 * 0.6);
  }
  const int chord[3] = {60, 67, 76};
  for (int c : chord) mixInto(b, pad(midi(c), 0.55, 0.5, 0.45), 0, 0.18f);
  Buffer w = reverb(b, 0.4);
  mixInto(b, w, 0, 0.3f);
  b.resize(samples(len));
  finish(b, 0.6f, 0.15);
  return b;
}

// Splash 2: the logo moves up; a fast swoosh.
Buffer splashMove() {
  const double len = 0.45;
  Buffer b(samples(len), 0.0f);
  Noise n(17);
  float y1 = 0, y2 = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Two-pole resonant band sweeping upwards.
    const double f = 400 * std::pow(2.0, 3.0 * std::min(t / 0.3, 1.0));
    const double w = 2 * kPi * f / kRate;
    const double r = 0.97;
    const float x = n.next();
    const float y = static_cast<float>(x * (1 - r) + 2 * r * std::cos(w) * y1 - r * r * y2);
    y2 = y1;
    y1 = y;
    b[i] = static_cast<float>(envAD(t, 0.06, 0.08) * y);
  }
  finish(b, 0.5f, 0.05);
  return b;
}

// Splash 3: the menu appears; a harp glissando over a major chord.
Buffer splashAppear() {
  Buffer b;
  const int notes[10] = {60, 64, 67, 71, 72, 76, 79, 83, 84, 88};
  for (int i = 0; i < 10; ++i)
    mixInto(b, pluck(midi(notes[i]), 1.2, 0.55, 31 + i, 0.997f), samples(0.045 * i), 0.35f);
  for (int c : {48, 55, 64}) mixInto(b, pad(midi(c), 0.6, 0.15, 0.6), 0, 0.12f);
  Buffer w = reverb(b, 0.6);
  mixInto(b, w, 0, 0.35f);
  b.resize(samples(1.6));
  finish(b, 0.7f, 0.3);
  return b;
}

// The music: 8 bars at 80 beats a minute (24 s), a calm night tune that loops
// without a seam. The song is rendered twice in a row and the second pass is
// kept, so the tails of the last bar's notes and the reverb ring into the
// start of the loop exactly as they do when it repeats.
Buffer music() {
  const double beat = 60.0 / 80.0;
  const double bar = 4 * beat;
  const int bars = 8;
  const int loopLen = samples(bar * bars);
  // Chord tones (MIDI) and bass roots, one chord a bar.
  const int chords[8][4] = {{53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 60}, {48, 52, 55, 59},
                            {53, 57, 60, 64}, {52, 55, 59, 62}, {50, 53, 57, 62}, {43, 50, 55, 59}};
  const int roots[8] = {41, 40, 38, 36, 41, 40, 38, 43};
  // Arpeggio pattern over the chord tones, eighth notes; 4 and more are an octave up.
  const int arp[8] = {0, 2, 4, 5, 6, 5, 4, 2};
  // A sparse bell melody: (bar, beat, MIDI note, beats held).
  struct Note {
    int bar;
    double beat;
    int note;
    double len;
  };
  const Note melody[] = {{0, 0, 76, 2},     {0, 2.5, 74, 1.5}, {1, 0, 72, 2},     {1, 2.5, 71, 1.5},
                         {2, 0, 69, 3},     {3, 0, 71, 1},     {3, 1, 72, 1},     {3, 2, 74, 2},
                         {4, 0, 76, 2},     {4, 2.5, 79, 1.5}, {5, 0, 78, 0.5},   {5, 0.5, 76, 1.5},
                         {5, 2.5, 74, 1.5}, {6, 0, 72, 1.5},   {6, 1.5, 74, 1.5}, {6, 3, 72, 1},
                         {7, 0, 71, 4}};

  const size_t twoLoops = 2 * static_cast<size_t>(loopLen);
  Buffer dry(twoLoops, 0.0f), padBus(twoLoops, 0.0f), bass(twoLoops, 0.0f);
  Noise n(2024);
  uint32_t seed = 100;
  for (int pass = 0; pass < 2; ++pass) {
    const int base = pass * loopLen;
    for (int k = 0; k < bars; ++k) {
      const int at = base + samples(k * bar);
      for (int c = 0; c < 4; ++c)
        mixInto(padBus, pad(midi(chords[k][c]), bar - 0.3, 0.5, 0.9), at, 0.11f);
      for (int h = 0; h < 2; ++h) {
        Buffer bn = marimba(midi(roots[k]), 2.0, 0.5);
        lowpass(bn, 700);
        mixInto(bass, bn, at + samples(h * 2 * beat), h == 0 ? 0.55f : 0.4f);
      }
      for (int e = 0; e < 8; ++e) {
        const int idx = arp[e];
        const int note = chords[k][idx % 4] + 12 * (idx / 4) + 12;
        const float vel = (e % 2 == 0 ? 0.24f : 0.17f);
        mixInto(dry, pluck(midi(note), 1.4, 0.45, seed++, 0.995f), at + samples(e * beat / 2), vel);
      }
      // Soft shaker on the off-beats.
      for (int e = 1; e < 8; e += 2) {
        Buffer s(samples(0.06), 0.0f);
        for (size_t i = 0; i < s.size(); ++i)
          s[i] = envAD(static_cast<double>(i) / kRate, 0.004, 0.012) * n.next();
        highpass(s, 5000);
        mixInto(dry, s, at + samples(e * beat / 2), 0.05f);
      }
    }
    for (const Note& m : melody) {
      const int at = base + samples(m.bar * bar + m.beat * beat);
      Buffer bell = fmBell(midi(m.note), m.len * beat + 0.8, 1.0, 0.9, 0.35 + 0.15 * m.len);
      lowpass(bell, 4000);
      mixInto(dry, bell, at, 0.2f);
    }
  }
  lowpass(padBus, 1800);
  mixInto(dry, padBus, 0);
  Buffer wet = reverb(dry, 2.0, 0.82f);
  Buffer mix(loopLen, 0.0f);
  // The second pass already holds the first pass's tails at its start.
  auto fold = [&](const Buffer& src, float gain) {
    for (int i = 0; i < loopLen; ++i) mix[i] += src[loopLen + i] * gain;
  };
  fold(dry, 0.8f);
  fold(wet, 0.45f);
  fold(bass, 0.9f);
  finish(mix, 0.7f, 0.0);
  return mix;
}

}  // namespace

const std::vector<Clip>& clips() {
  static const std::vector<Clip> all = {
      {"step", step},
      {"effect_wood", effectWood},
      {"effect_drop", effectDrop},
      {"effect_bell", effectBell},
      {"star", star},
      {"time_warning", timeWarning},
      {"confetti", confetti},
      {"splash_fade_logo", splashFadeLogo},
      {"splash_move", splashMove},
      {"splash_appear", splashAppear},
      {"music_loop", music},
  };
  return all;
}

}  // namespace synth
