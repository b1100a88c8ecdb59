#pragma once

#include "engine/gfx/Renderable.h"
#include "engine/ui/ParticleSimulation.h"

namespace engine::ui {

// A particle effect: confetti, sun shines, sparkles. Set it up through
// `main`, then play(). Particles are squares, paper strips, dots or stars in
// the units of the space the object is in (canvas units on a canvas).
//
//   auto* fx = go->addComponent<ui::ParticleEmitter>();
//   fx->main.duration = 0.5f;
//   fx->main.startLifetime = {2.0f, 3.0f};
//   fx->main.startSpeed = {900, 1600};
//   fx->main.gravity = 1400;
//   fx->main.colors = {gold, pink, sky};
//   fx->play();
//
// Random choices come from the program's seeded random source, so a run
// with --seed repeats its confetti.
class ParticleEmitter : public Renderable {
 public:
  enum class Space { Local, World };

  ParticleSettings& main;
  // Start playing whenever the object becomes active.
  bool playOnEnable = false;
  // World: particles stay where they were born when the emitter moves.
  Space simulationSpace = Space::Local;
  // Drawn on top of the particle colours (for fading the whole effect).
  Color color{1, 1, 1, 1};

  ParticleEmitter();

  void play();
  void stop(bool clear = false);
  void clear();
  bool isPlaying() const { return sim_.isEmitting(); }
  bool isAlive() const { return sim_.isAlive(); }
  int particleCount() const { return static_cast<int>(sim_.particles().size()); }
  // Seconds until everything of one play is gone: emission plus the longest life.
  float totalDuration() const { return main.duration + main.startLifetime.max; }
  // Bursts `n` particles now.
  void emit(int n);
  const ParticleSimulation& simulation() const { return sim_; }

  void onEnable() override;
  void update(float dt) override;
  void draw(DrawContext& ctx, const Mat3& toPixels) override;

 private:
  Vec2 origin() const;

  ParticleSimulation sim_;
  Mesh mesh_;
  float clock_ = 0;
};

}  // namespace engine::ui
