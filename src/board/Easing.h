#pragma once
// The easing curves the board and the token name. Mapped onto the engine's
// curves where the animations are started.
enum class Easing { Linear, InSine, InQuad, InCubic, InQuart, OutQuad, OutCubic, InOutQuad };

float ApplyEasing(Easing e, float t);
