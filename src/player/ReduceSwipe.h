#pragma once
// Turns a degree value reported on a circular board into a ring move
// (Left = anticlockwise, Right = clockwise, Up / UpLeft / UpRight outwards,
// Down inwards), by the token cell's ring and sector start.
#include "board/Swipe.h"

Swipe ReduceSwipe(Swipe direction, int radius, float angle);

// The table itself, for tests and for measuring swipe thresholds.
struct ReduceSwipeTable {
  enum class Kind { A, B, C };  // rings 1-2, rings 3-4, rings 5 and beyond
  static Kind KindOfRing(int radius);
  // Column of a sector start in tables A and B (-1 outside [0, 359)).
  static int SectorColumn(float angle, float width);
  // Column of an angle in table C (-1 outside [0, 360)).
  static int RangeColumn(float angle);
  // Entry at (degree row, column); the degree value itself where the table
  // has "-" or the column is outside.
  static Swipe Entry(Kind kind, Swipe degree, int column);
};
