#include "engine/web/FramePacer.h"

namespace engine::web {

namespace {
// A display frame this close before a game frame's time runs it: the
// callbacks of a 60 Hz display wander by a millisecond or two around their
// period, and those of faster displays fall between the game's.
constexpr double kEarly = 0.004;
}  // namespace

std::optional<double> FramePacer::tick(double now) {
  if (!started_) {
    started_ = true;
    lastFrame_ = now;
    due_ = now + kPeriod;
    return kPeriod;
  }
  if (now < due_ - kEarly) return std::nullopt;
  const double elapsed = now - lastFrame_;
  lastFrame_ = now;
  due_ += kPeriod;
  // Fell behind by more than a frame (a slow display, a pause): the next
  // one is due a period from now.
  if (due_ < now - kEarly) due_ = now + kPeriod;
  return elapsed;
}

}  // namespace engine::web
