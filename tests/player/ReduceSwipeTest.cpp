/*
 * Pins down how a degree swipe becomes a plain move, depending on the ring and angle of the cell
 * the token is in. Two tests read the tables entry by entry, one goes through ReduceSwipe as a
 * whole, and the last checks how an angle picks one of sixteen columns. An entry that equals its
 * own degree value is a hole: the swipe comes back unreduced.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "player/ReduceSwipe.h"

namespace {

using K = ReduceSwipeTable::Kind;

// The comparison with the degree comes first, so a hole counts as "-". A value outside the listed
// moves becomes "?", which fails the census because no expected map has that key.
std::string Sym(Swipe s, Swipe degree) {
  if (s == degree) return "-";
  switch (s) {
    case Swipe::Up:
      return "U";
    case Swipe::Down:
      return "D";
    case Swipe::Left:
      return "L";
    case Swipe::Right:
      return "R";
    case Swipe::UpLeft:
      return "UL";
    case Swipe::UpRight:
      return "UR";
    default:
      return "?";
  }
}

// The caller passes the width of the table: 4 columns for A, 8 for B and 16 for C.
std::map<std::string, int> Census(K kind, int columns) {
  std::map<std::string, int> c;
  for (int i = 0; i < kDegreeSwipeCount; ++i)
    for (int col = 0; col < columns; ++col)
      ++c[Sym(ReduceSwipeTable::Entry(kind, DegreeSwipe(i), col), DegreeSwipe(i))];
  return c;
}

}  // namespace

// The three tables as data: how many entries of each move they hold, and
// exactly where they leave the degree value unchanged.
TEST(ReduceSwipeTable, CensusOfEachTable) {
  // The counts add up to rows times columns: 32 + 24 + 50 + 26 = 132, or 33 degree values by 4
  // columns. Whole maps are compared, so a missing or additional symbol fails as well.
  EXPECT_EQ(Census(K::A, 4),
            (std::map<std::string, int>{{"UL", 32}, {"L", 24}, {"R", 50}, {"UR", 26}}));
  EXPECT_EQ(Census(K::B, 8),
            (std::map<std::string, int>{
                {"UL", 47}, {"L", 47}, {"D", 71}, {"R", 53}, {"UR", 43}, {"-", 3}}));
  EXPECT_EQ(Census(K::C, 16),
            (std::map<std::string, int>{
                {"UR", 85}, {"UL", 70}, {"L", 117}, {"D", 125}, {"R", 129}, {"-", 2}}));
}

TEST(ReduceSwipeTable, UnchangedEntriesAreExactlyTheListedOnes) {
  struct Hole {
    K kind;
    Swipe degree;
    int column;
  };
  // Three holes in B and two in C match the "-" counts of the census, so the two tests together
  // show that the list is complete.
  const Hole holes[] = {
      {K::B, Swipe::Degree_345, 6},  {K::B, Swipe::Degree_355, 1}, {K::B, Swipe::Degree_355, 3},
      {K::C, Swipe::Degree_345, 14}, {K::C, Swipe::Degree_355, 1},
  };
  for (const Hole& h : holes)
    EXPECT_EQ(ReduceSwipeTable::Entry(h.kind, h.degree, h.column), h.degree);
}

TEST(ReduceSwipe, TablesAreChosenByRingAndColumnsByAngle) {
  struct Case {
    Swipe in;
    int radius;
    float angle;
    Swipe out;
  };
  // Ring 3 at 270 lands on B's hole in column 6, which is 270 / 45, and ring 4 at 45 on the one in
  // column 1. Ring 5 takes its column from ranges instead, so 22.5 is still column 0 and 45 is
  // column 1.
  const Case cases[] = {
      // ring 2, cell at 0
      {Swipe::Degree_0, 2, 0, Swipe::UpLeft},
      {Swipe::Degree_60, 2, 0, Swipe::UpRight},
      {Swipe::Degree_135, 2, 0, Swipe::Right},
      {Swipe::Degree_270, 2, 0, Swipe::Left},
      // ring 3: a hole at 270, a move at 315
      {Swipe::Degree_345, 3, 270, Swipe::Degree_345},
      {Swipe::Degree_345, 3, 315, Swipe::UpRight},
      {Swipe::Degree_355, 4, 45, Swipe::Degree_355},
      // ring 5: 22.5 closes the first range, 45 the second
      {Swipe::Degree_0, 5, 22.5f, Swipe::UpRight},
      {Swipe::Degree_0, 5, 45, Swipe::UpLeft},
      // the fifteenth range ends at 327.5
      {Swipe::Degree_0, 22, 326.25f, Swipe::Right},
      {Swipe::Degree_0, 22, 329.0625f, Swipe::UpRight},
      // 90 opens a quarter; 67.5 < a < 90 is the fourth range
      {Swipe::Degree_0, 7, 78.75f, Swipe::Left},
      {Swipe::Degree_15, 5, 45.0f, Swipe::UpLeft},
      {Swipe::Degree_15, 5, 67.5f, Swipe::UpLeft},
      {Swipe::Degree_15, 5, 90.0f, Swipe::Left},
      // plain moves pass, except on the lower-left stretch of outer rings
      {Swipe::Up, 7, 146.25f, Swipe::Down},
      {Swipe::Up, 7, 168.75f, Swipe::Down},
      {Swipe::Up, 7, 135.0f, Swipe::Up},
      {Swipe::Up, 7, 180.0f, Swipe::Up},
      {Swipe::Left, 3, 146.25f, Swipe::Left},
      {Swipe::Right, 12, 5.625f, Swipe::Right},
      // angles outside the columns give the value back
      {Swipe::Degree_90, 3, 359.0f, Swipe::Degree_90},
      {Swipe::Degree_90, 8, -1.0f, Swipe::Degree_90},
      {Swipe::Degree_90, 8, 360.0f, Swipe::Degree_90},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReduceSwipe(c.in, c.radius, c.angle), c.out)
        << SwipeName(c.in) << " ring " << c.radius << " at " << c.angle;
}

TEST(ReduceSwipeTable, RangeColumnsBoundaries) {
  struct Case {
    float angle;
    int column;
  };
  // A range includes its upper end, so 22.5 is column 0 and 22.6 column 1, but a multiple of 90
  // opens the next quarter: 90 is column 4, not 3. The last quarter is uneven: column 14 runs from
  // above 315 to 327.5, and column 15 takes the rest below 360.
  const Case cases[] = {{0, 0},      {22.5f, 0}, {22.6f, 1},   {45, 1},      {67.5f, 2},
                        {89.99f, 3}, {90, 4},    {157.5f, 6},  {179.9f, 7},  {180, 8},
                        {270, 12},   {315, 13},  {327.5f, 14}, {327.6f, 15}, {359.9f, 15}};
  for (const Case& c : cases)
    EXPECT_EQ(ReduceSwipeTable::RangeColumn(c.angle), c.column) << c.angle;
}
