#pragma once
// Turns two points into a run of points along a circle about the board
// centre. Angles are degrees clockwise from straight up: the point at angle h
// on the circle of radius r is (r sin h, r cos h).
#include <vector>

#include "hints/HintPoint.h"

class ArcLineSmoother {
 public:
  // From the direction of inputPoints[0] to that of inputPoints[1], the
  // shorter way round, or the longer way when isLongArc is set. Gives
  // segmentSize + 1 points on the circle of `radius`. sAngle and eAngle are
  // accepted for the callers' sake and not used.
  static std::vector<HintPoint> SmoothLine(const std::vector<HintPoint>& inputPoints, float radius,
                                           float sAngle, float eAngle, int segmentSize,
                                           bool isLongArc);

  // The same without the choice of way: both directions are taken in
  // 0..360 and the arc runs from the first to the second.
  static std::vector<HintPoint> SmoothLine(const std::vector<HintPoint>& inputPoints, float radius,
                                           int segmentSize);

  // Direction of a point from the origin, degrees clockwise from up
  // (between -90 and 270).
  static float DirectionOf(const HintPoint& p);
};
