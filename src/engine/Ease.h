#pragma once
// The standard easing curves: f(0) = 0, f(1) = 1; Back and Elastic overshoot.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InSine,
  OutSine,
  InOutSine,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Eased progress for t in 0..1 (t is clamped).
float evaluate(Ease e, float t);
/// The curve's name as written in the enum ("OutCubic").
std::string_view easeName(Ease e);
/// Parse a curve name, case-insensitive ("OutCubic", "outcubic", "easeOutCubic").
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace engine
