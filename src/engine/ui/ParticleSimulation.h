#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

// A value picked at random between two bounds for each new particle.
struct FloatRange {
  float min = 0, max = 0;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant is a range of one value
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShape : std::uint8_t { Square, Rectangle, Circle, Star };

// What an emitter is set up with. Units are those of the space the emitter
// draws in (canvas units on a canvas, world units in the world).
struct ParticleSettings {
  float duration = 1.0f;             // emission lasts this long (seconds)
  bool looping = false;              // emit again after `duration`
  FloatRange startLifetime{1.0f};    // seconds each particle lives
  FloatRange startSpeed{5.0f};       // units per second
  FloatRange startSize{1.0f};        // units
  FloatRange startRotation{0.0f};    // degrees
  FloatRange angularVelocity{0.0f};  // degrees per second
  float gravity = 0.0f;              // units per second² pulled downwards
  float drag = 0.0f;                 // fraction of the speed lost per second
  float rateOverTime = 10.0f;        // particles per second while emitting
  int burstCount = 0;                // particles emitted at once when play starts
  int maxParticles = 1000;
  // Direction of emission: a cone around `direction` (degrees clockwise from
  // straight up) with half-angle `spread`; `spread` 180 emits all around.
  float direction = 0.0f;
  float spread = 30.0f;
  // Particles start anywhere in a box of this size around the emitter.
  Vec2 emitBox{0, 0};
  // Each particle takes one of these colours (white when empty).
  std::vector<Color> colors;
  // Fades out over the last part of its life (0 = no fade).
  float fadeOutFraction = 0.3f;
  // Size multiplier at the end of life (1 = constant).
  float endSizeFactor = 1.0f;
  // Confetti flutters: the particle's width swings with this frequency (Hz).
  float flutter = 0.0f;
  ParticleShape shape = ParticleShape::Square;
};

struct Particle {
  Vec2 position;
  Vec2 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  float rotation = 0;
  float angularVelocity = 0;
  float phase = 0;
  Color color;

  float life01() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

// The particles of one emitter, advanced by whole frames. Deterministic for a
// given seed.
class ParticleSimulation {
 public:
  ParticleSettings settings;

  explicit ParticleSimulation(std::uint32_t seed = 1) : rng_(seed) {}
  void reseed(std::uint32_t seed) { rng_.seed(seed); }

  void play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void stop(bool clear = false);
  bool isEmitting() const { return emitting_; }
  // Emitting or particles still alive.
  bool isAlive() const { return emitting_ || !particles_.empty(); }
  float time() const { return time_; }

  // Emits `n` particles at once at `origin`.
  void emit(int n, Vec2 origin = {});
  // Advances by dt; new particles start at `origin`.
  void update(float dt, Vec2 origin = {});

  const std::vector<Particle>& particles() const { return particles_; }
  // Current size and opacity of a particle, after its life curves.
  float sizeOf(const Particle& p) const;
  float alphaOf(const Particle& p) const;

 private:
  float pick(const FloatRange& r);

  std::mt19937 rng_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine::ui
