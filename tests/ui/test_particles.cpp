/*
 * Checks that a particle effect emits, falls, fades and repeats as its settings say. Two tests
 * step a seeded simulation directly by a fixed 1/60 s with no engine around it; the third plays an
 * emitter component inside a UI fixture and compares two runs. They share one group of settings,
 * and the expected counts, speeds and times are worked out from its numbers.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/services/Random.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ParticleSimulation.h"

using namespace engine::ui;

namespace {
ParticleSettings confetti() {
  ParticleSettings s;
  s.duration = 0.5f;
  s.rateOverTime = 200;
  s.burstCount = 20;
  s.startLifetime = {1.0f, 2.0f};
  s.startSpeed = {800, 1200};
  s.direction = 0;
  s.spread = 40;
  s.gravity = 1500;
  s.colors = {engine::Color::rgb255(253, 211, 101), engine::Color::rgb255(149, 186, 234)};
  return s;
}
constexpr float kDt = 1.0f / 60.0f;
}  // namespace

TEST(ParticleSimulation, EmitsForItsDurationAndIsGoneAfterTheLongestLife) {
  ParticleSimulation sim(7);
  sim.settings = confetti();
  sim.play();
  EXPECT_EQ(sim.particles().size(), 20u) << "the burst comes at once";
  int frames = 0;
  std::size_t most = 0;
  for (; frames < 600 && sim.isAlive(); ++frames) {
    sim.update(kDt);
    // The shortest life (1 s) outlasts the emission (0.5 s), so at the peak every particle ever
    // emitted is still in the list.
    most = std::max(most, sim.particles().size());
  }
  // 20 + 200 × 0.5 s, give or take a frame's rounding.
  EXPECT_NEAR(static_cast<double>(most), 120.0, 4.0);
  EXPECT_FALSE(sim.isEmitting());
  const float lasted = frames * kDt;
  // The last births come near 0.5 s and no life exceeds 2 s, which gives the upper limit. Lives
  // are drawn at random, so the lower limit is looser.
  EXPECT_GT(lasted, 1.9f);
  EXPECT_LE(lasted, 0.5f + 2.0f + 2 * kDt);
}

TEST(ParticleSimulation, GravityBendsThePathAndColoursComeFromTheList) {
  ParticleSimulation sim(3);
  sim.settings = confetti();
  // With the burst alone nothing is born after play(), and 30 frames (0.5 s) end before the
  // shortest life does. So index i still pairs with startVy[i].
  sim.settings.rateOverTime = 0;
  sim.play();
  std::vector<float> startVy;
  for (const Particle& p : sim.particles()) startVy.push_back(p.velocity.y);
  for (int i = 0; i < 30; ++i) sim.update(kDt);
  ASSERT_EQ(sim.particles().size(), startVy.size());
  for (std::size_t i = 0; i < startVy.size(); ++i) {
    const Particle& p = sim.particles()[i];
    EXPECT_NEAR(p.velocity.y, startVy[i] - 1500 * 0.5f, 1.0f);
    EXPECT_GT(p.velocity.y, -1000);
    EXPECT_TRUE(p.color == sim.settings.colors[0] || p.color == sim.settings.colors[1]);
    // Within the 40° cone around straight up.
    EXPECT_LE(std::abs(std::atan2(p.velocity.x, startVy[i])) * 180 / engine::kPi, 40.01f);
  }
  // Near the end of its life a particle fades.
  Particle old = sim.particles().front();
  old.age = old.lifetime * 0.95f;
  EXPECT_LT(sim.alphaOf(old), 0.25f);
}

TEST(ParticleEmitter, SameSeedSameConfetti) {
  auto run = [] {
    uitest::UiFixture s;
    // Seeding again inside each run, before the emitter exists, is what lets the two runs match.
    engine::seedRandom(42);
    auto* go = engine::GameObject::create("confetti", s.root);
    auto* fx = go->addComponent<ParticleEmitter>();
    fx->main = confetti();
    fx->play();
    s.loop.frames(20);
    std::vector<float> xs;
    for (const Particle& p : fx->simulation().particles()) xs.push_back(p.position.x);
    EXPECT_NEAR(fx->totalDuration(), 2.5f, 1e-6f);
    return xs;
  };
  const auto a = run(), b = run();
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
}
