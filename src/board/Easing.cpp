/*
 * Maps progress t to an eased value with closed formulas that run from 0 at t = 0 to 1 at t = 1; t
 * is not clamped.
 */
#include "board/Easing.h"

#include <cmath>

float ApplyEasing(Easing e, float t) {
    switch (e) {
        case Easing::Linear: return t;
        case Easing::InSine: return 1.0f - std::cos(t * 1.5707964f);
        case Easing::InQuad: return t * t;
        case Easing::InCubic: return t * t * t;
        case Easing::InQuart: return t * t * t * t;
        case Easing::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
        case Easing::OutCubic: { float u = 1.0f - t; return 1.0f - u * u * u; }
        // The halves meet at 0.5; t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
        case Easing::InOutQuad: return t < 0.5f ? 2 * t * t : 1.0f - 2 * (1 - t) * (1 - t);
    }
    return t;
}
