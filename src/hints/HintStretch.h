#pragma once
// Which part of the hint points a bought hint shows, and the final thinning
// of the drawn line.
#include <optional>
#include <vector>

#include "hints/HintPoint.h"

// How close (in the plane) the token must be to a hint point to count as
// standing on the route.
inline constexpr float kHintProximity = 0.3f;
// Points closer than this to the line through their neighbours are dropped.
inline constexpr float kHintLineTolerance = 0.01f;

// The first hint point at most kHintProximity from `playerPos`.
std::optional<size_t> FindHintIndexNear(const std::vector<HintPoint>& hints,
                                        const HintPoint& playerPos);

// Last index shown for a token at index i of `length` hint points: a part of
// the rest near the start of the route, all of it near the end.
size_t VisibleStretchEnd(size_t i, size_t length);

// Ramer-Douglas-Peucker thinning in the plane: keeps the end points and every
// point farther than `tolerance` from the segment through the kept points
// around it.
std::vector<HintPoint> SimplifyPolyline(const std::vector<HintPoint>& points, float tolerance);

// The points the line shows for a token at `playerPos`, or nothing when the
// token is off the route. With showAll the whole route is shown.
std::optional<std::vector<HintPoint>> VisibleHintPoints(const std::vector<HintPoint>& hints,
                                                        const HintPoint& playerPos, bool showAll);
