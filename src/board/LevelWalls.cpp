/*
 * Copies a level record's wall lists into an OpenWalls value, each list into the set for the same
 * side. The Fill overloads choose GridPos or RingPos by the record's element type.
 */
#include "board/LevelWalls.h"

namespace LevelWalls {
namespace {
void Fill(PosSet& out, const std::vector<MazeDataType::Pos>& list) {
  for (const auto& p : list) out.Add(GridPos{p.X, p.Y});
}
void Fill(PosSet& out, const std::vector<CircularMazeDataType::Pos>& list) {
  for (const auto& p : list) out.Add(RingPos{p.Radius, p.Angle});
}
}  // namespace

OpenWalls Grid(const MazeDataType::Collapse& c) {
  OpenWalls o;
  Fill(o.top, c.Top);
  Fill(o.left, c.Left);
  Fill(o.bottom, c.Bottom);
  Fill(o.right, c.Right);
  return o;
}

// Top and Bottom of the shared record type are not read, so those two sets stay empty.
OpenWalls Hex(const MazeDataType::Collapse& c) {
  OpenWalls o;
  Fill(o.left, c.Left);
  Fill(o.right, c.Right);
  Fill(o.topLeft, c.TopLeft);
  Fill(o.topRight, c.TopRight);
  Fill(o.bottomLeft, c.BottomLeft);
  Fill(o.bottomRight, c.BottomRight);
  return o;
}

OpenWalls Circular(const CircularMazeDataType::Collapse& c) {
  OpenWalls o;
  Fill(o.top, c.Top);
  Fill(o.left, c.Left);
  Fill(o.bottom, c.Bottom);
  Fill(o.right, c.Right);
  return o;
}
}  // namespace LevelWalls
