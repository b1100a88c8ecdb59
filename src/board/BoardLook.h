#pragma once
// Colours and sizes of the drawn board.
#include "engine/Math.h"

namespace BoardLook {
inline const engine::Color kWall = engine::Color::rgb255(221, 204, 250);
inline const engine::Color kFloor = engine::Color::rgb255(58, 44, 98);
inline constexpr float kGridWall = 0.09f;  // per unit cell
inline constexpr float kHexWall = 0.09f;
inline constexpr float kCircularWall = 0.035f;  // rings are 0.3 wide
// Circumradius of a hexagonal cell of template scale 1 (neighbours 4/3 apart).
inline constexpr float kHexRadius = 0.7698004f;
}  // namespace BoardLook
