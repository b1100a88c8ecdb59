/*
 * Steps a particle simulation every update and builds one mesh from its live particles at draw
 * time. Settings changed through main reach the simulation directly, because main refers to its
 * settings member. update() passes on the elapsed time and the birth point; draw() reads the
 * particles back, mixes in the emitter's colour, and sends all shapes in one batch.
 */
#include "engine/ui/ParticleEmitter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/gfx/Shapes.h"
#include "engine/services/Random.h"

namespace engine::ui {

ParticleEmitter::ParticleEmitter()
    : main(sim_.settings), sim_(static_cast<std::uint32_t>(engine::random()() & 0xffffffffu)) {}

void ParticleEmitter::play() {
  sim_.play();
}
void ParticleEmitter::stop(bool clear) {
  sim_.stop(clear);
}
void ParticleEmitter::clear() {
  sim_.stop(true);
}
void ParticleEmitter::emit(int n) {
  sim_.emit(n, origin());
}

void ParticleEmitter::onEnable() {
  if (playOnEnable) play();
}

// Where particles are born, in the space they live in.
Vec2 ParticleEmitter::origin() const {
  // In local space births happen around zero, and the matrix given to draw() carries them to the
  // emitter's place.
  if (simulationSpace == Space::World && gameObject())
    return gameObject()->transform().position().xy();
  return {0, 0};
}

void ParticleEmitter::update(float dt) {
  clock_ += dt;
  sim_.update(dt, origin());
}

void ParticleEmitter::draw(DrawContext& ctx, const Mat3& toPixels) {
  const auto& ps = sim_.particles();
  if (ps.empty()) return;
  mesh_.clear();
  // World particles are drawn through the inverse of the emitter's place.
  const Mat3 toLocal =
      simulationSpace == Space::World ? gameObject()->transform().worldMatrix().inverse() : Mat3{};
  for (const Particle& p : ps) {
    const float a = sim_.alphaOf(p) * color.a;
    // Particles faded almost to nothing add no geometry.
    if (a <= 0.003f) continue;
    const Color c{p.color.r * color.r, p.color.g * color.g, p.color.b * color.b, a};
    const float s = sim_.sizeOf(p);
    const Vec2 at = toLocal.transformPoint(p.position);
    switch (main.shape) {
      case ParticleShape::Circle:
        shapes::addCircle(mesh_, at, s / 2, c, 10);
        break;
      case ParticleShape::Star: {
        std::vector<Vec2> pts;
        for (int k = 0; k < 10; ++k) {
          // Ten corners alternate between two radii, 36 degrees apart, giving five spikes: size 10
          // uses radii 5 and 2.
          const float r = (k % 2 == 0) ? s / 2 : s / 5;
          // Sine for x and cosine for y make angle 0 point straight up, with angles growing
          // clockwise.
          const float ang = (p.rotation + k * 36.0f) * kDeg2Rad;
          pts.push_back(at + Vec2{std::sin(ang) * r, std::cos(ang) * r});
        }
        shapes::addPolygon(mesh_, pts, c);
        break;
      }
      case ParticleShape::Square:
      case ParticleShape::Rectangle: {
        // A rectangle of size 20 is 20 by 10 before flutter. The absolute cosine narrows the width
        // to nothing twice per cycle, and each particle's random phase keeps the strips out of
        // step.
        float w = s, h = main.shape == ParticleShape::Rectangle ? s * 0.5f : s;
        // Paper turning over in the air: its width swings.
        if (main.flutter > 0) w *= std::fabs(std::cos(p.phase + p.age * main.flutter * 2 * kPi));
        const float ang = p.rotation * kDeg2Rad;
        // Half-edge vectors, turned clockwise by the rotation; their sums and differences give the
        // four corners.
        const Vec2 ex{std::cos(ang) * w / 2, -std::sin(ang) * w / 2};
        const Vec2 ey{std::sin(ang) * h / 2, std::cos(ang) * h / 2};
        shapes::addPolygon(mesh_, {at - ex - ey, at + ex - ey, at + ex + ey, at - ex + ey}, c);
        break;
      }
    }
  }
  // The vertices already hold the emitter's colour, so the batch tint starts from white to avoid
  // applying it twice.
  ctx.batcher.add(kNoTexture, mesh_, toPixels, Renderable::tint(Color::white(), 1.0f, ctx));
}

}  // namespace engine::ui
