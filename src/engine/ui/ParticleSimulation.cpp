/*
 * Advances a list of particles and decides when new ones appear. play() restarts the clock and the
 * fractional emission count; each update() moves and removes old particles before adding new ones,
 * so a newborn first moves in the next step. The random draws share one generator, so the order of
 * calls to pick() is part of what a seed reproduces. sizeOf() and alphaOf() change nothing and
 * derive the look from age over lifetime.
 */
#include "engine/ui/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float ParticleSimulation::pick(const FloatRange& r) {
  // An empty or reversed range yields min without using up a random number, so turning a constant
  // into a range shifts the draws after it.
  if (r.max <= r.min) return r.min;
  std::uniform_real_distribution<float> d(r.min, r.max);
  return d(rng_);
}

void ParticleSimulation::play() {
  emitting_ = true;
  // Live particles stay, so playing again overlaps the earlier effect.
  time_ = 0;
  emitDebt_ = 0;
  if (settings.burstCount > 0) emit(settings.burstCount);
}

void ParticleSimulation::stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSimulation::emit(int n, Vec2 origin) {
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < n && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) {
    Particle p;
    const float angle = (settings.direction + pick({-settings.spread, settings.spread})) * kDeg2Rad;
    const float speed = pick(settings.startSpeed);
    p.velocity = {std::sin(angle) * speed, std::cos(angle) * speed};
    p.position = origin + Vec2{pick({-settings.emitBox.x / 2, settings.emitBox.x / 2}),
                               pick({-settings.emitBox.y / 2, settings.emitBox.y / 2})};
    // The floor keeps life01() dividing by a positive lifetime.
    p.lifetime = std::max(0.001f, pick(settings.startLifetime));
    p.size = pick(settings.startSize);
    p.rotation = pick(settings.startRotation);
    p.angularVelocity = pick(settings.angularVelocity);
    p.phase = pick({0.0f, 2.0f * kPi});
    if (settings.colors.empty()) {
      p.color = Color::white();
    } else {
      std::uniform_int_distribution<std::size_t> d(0, settings.colors.size() - 1);
      p.color = settings.colors[d(rng_)];
    }
    particles_.push_back(p);
  }
}

void ParticleSimulation::update(float dt, Vec2 origin) {
  if (dt <= 0) return;
  // Age and move the live particles first, so new ones start where they are born.
  const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
  // Velocity changes before position, so gravity and drag already act on this step's move. A drag
  // of 0.5 over 0.1 seconds keeps 0.95 of the speed; the floor at 0 keeps a long step from
  // reversing it.
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= settings.gravity * dt;
    p.velocity *= keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
  if (!emitting_) return;
  const float before = time_;
  time_ += dt;
  // Only time within the duration emits: with duration 1, a step of 0.1 starting at 0.95 counts as
  // 0.05.
  float emitTime = dt;
  if (!settings.looping && time_ > settings.duration)
    emitTime = std::max(0.0f, settings.duration - before);
  // Fractions carry over: a rate of 10 at 60 frames per second adds about 0.17 each frame, so a
  // particle appears roughly every sixth frame.
  emitDebt_ += settings.rateOverTime * emitTime;
  const int n = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(n);
  emit(n, origin);
  if (settings.looping && time_ >= settings.duration) {
    // Keeps the overshoot, so a loop of 1 second reaching 1.02 restarts at 0.02 and does not
    // drift. The floor avoids a zero divisor.
    time_ = std::fmod(time_, std::max(settings.duration, 0.001f));
    if (settings.burstCount > 0) emit(settings.burstCount, origin);
  } else if (!settings.looping && time_ >= settings.duration) {
    emitting_ = false;
  }
}

float ParticleSimulation::sizeOf(const Particle& p) const {
  // Size 10 with an end factor of 0.5 is 7.5 at mid-life.
  return p.size * lerp(1.0f, settings.endSizeFactor, clamp01(p.life01()));
}

float ParticleSimulation::alphaOf(const Particle& p) const {
  const float f = settings.fadeOutFraction;
  const float t = clamp01(p.life01());
  float a = p.color.a;
  // With a fraction of 0.3 the fade starts at 0.7 of the life; at 0.85 the opacity is halved.
  // Testing f first avoids dividing by zero.
  if (f > 0 && t > 1.0f - f) a *= clamp01((1.0f - t) / f);
  return a;
}

}  // namespace engine::ui
