#pragma once
// The board as plain data: its cells with their open walls, the neighbours
// of each board kind, the ways out of a cell, what counts as a branch point,
// and the run a swipe sends the token on. The token's rules, the route
// search, the arrows and the level maker all ask this model; the scene only
// plays what it computed.
#include <cstdint>
#include <vector>

#include "board/BoardMath.h"
#include "board/Swipe.h"
#include "data/BoardShape.h"  // Wall

enum class MazeType { Grid = 0, Hex = 1, Circular = 2 };

// One cell: where it is and which of its walls are open.
struct ModelCell {
  int x = 0;               // column (rectangular, from 1) or place in its row (hexagonal, from 0)
  int y = 0;               // row (rectangular from 1, hexagonal from 0)
  int radius = 0;          // circular: ring, from 1
  float angle = 0.0f;      // circular: sector start, degrees clockwise from up
  float thetaUnit = 0.0f;  // circular: sector width
  float radiusUnit = 0.0f;
  bm::Vec2f position{};           // where the token stands on rectangular and hexagonal boards
  bool preCollapseWallT = false;  // circular: the way out goes through the outer cells
  std::uint8_t open = 0;          // bit per Wall

  bool Open(Wall w) const { return (open >> static_cast<int>(w)) & 1u; }
  void SetOpen(Wall w, bool on) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<int>(w));
    open = on ? static_cast<std::uint8_t>(open | bit) : static_cast<std::uint8_t>(open & ~bit);
  }
};

// A way out of a cell: the cell it leads to and the heading of that move.
struct MazeExit {
  int cell = -1;
  Swipe heading = Swipe::None;
};

// Why a run stopped.
enum class RunEnd {
  Shut,         // the swipe's way is closed: no run
  OffBoard,     // the way leads to no cell (a level that does not fit its board)
  BranchPoint,  // entered a cell with three or more open sides
  TwoWaysOn,    // circular: a cell with two ways on besides the way in
  Target,       // reached the target marker
  DeadEnd,
  CentreRing,  // circular: the only way on goes into ring 1, which is never entered
  Limit,       // went round a loop of corridors as often as the board has cells
};

// One cell a run enters.
struct RunStep {
  int cell = -1;
  Swipe heading = Swipe::None;  // the heading with which the token enters it
  bm::Vec2f point{};            // where the token travels to in it
  bool branchPoint = false;     // three or more open sides (the run stops here)
};

// A run as data: every cell entered, in order, and why it ended.
struct MazeRun {
  bool moved = false;
  Swipe heading = Swipe::None;  // the heading of the first step
  std::vector<RunStep> steps;
  RunEnd end = RunEnd::Shut;
  bool atTarget = false;
  int EndCell(int from) const { return steps.empty() ? from : steps.back().cell; }
};

class MazeModel {
 public:
  MazeModel() = default;
  // `rows`: the hexagonal board's rows (its size "x"), or the bound of the
  // circular board's branch-ring test (its ring count); not used on
  // rectangular boards.
  MazeModel(MazeType kind, int rows, std::vector<ModelCell> cells);

  MazeType kind() const { return kind_; }
  int rows() const { return rows_; }
  int size() const { return static_cast<int>(cells_.size()); }
  bool empty() const { return cells_.empty(); }
  const ModelCell& cell(int i) const { return cells_[static_cast<size_t>(i)]; }
  const std::vector<ModelCell>& cells() const { return cells_; }

  // The cell at these coordinates ((x, y), or (ring, angle) on circular
  // boards, angles within 0.0001), or -1; of two cells with the same
  // coordinates, the first.
  int Find(int x, float y) const;

  // ---- topology

  // The wall a move leaves a rectangular or hexagonal cell by.
  static bool WallOf(MazeType kind, Swipe move, Wall& wall);
  // Coordinates of the hexagonal neighbour through the move's wall: rows
  // grow by one cell up to the middle row `half` and shrink after it.
  static bool HexNeighbour(int x, int y, int half, Swipe move, int& nx, int& ny);
  // The moves of a rectangular or hexagonal board, in the order a run looks
  // for its way on.
  static const std::vector<Swipe>& Moves(MazeType kind);

  // The cell through a move's wall of a rectangular or hexagonal cell, open
  // or not; -1 when the board has none there.
  int Across(int c, Swipe move) const;
  // Number of open sides; on circular boards the way outwards counts once,
  // even through both outer cells.
  int OpenSides(int c) const;
  bool IsBranchPoint(int c) const { return OpenSides(c) >= 3; }
  // The ways out of a cell through open walls, in the order the route search
  // tries them (rectangular: L R T B; hexagonal: L R TL TR BL BR; circular:
  // along the ring, outwards, inwards).
  void Exits(int c, std::vector<MazeExit>& out) const;

  // ---- circular boards

  // A ring whose outer ring has twice as many sectors, inside the bound.
  bool IsBranchRing(int radius) const;
  int RingNeighbour(int c, bool clockwise) const;
  int LeftOuter(int c) const;   // the outer cell at the same start angle
  int RightOuter(int c) const;  // the outer cell half a sector on
  int Inner(int c) const;
  bool LeftOuterOpen(int c) const;
  bool RightOuterOpen(int c) const;
  bool OutwardOpen(int c) const;
  // Where the token travels to in a circular cell: its middle, or on a branch
  // ring the side of its open outer way.
  bm::Vec2f MovePoint(int c) const;

  // Where the target marker stands in a cell: its place on rectangular and
  // hexagonal boards, the middle of a circular cell (ring 1: the board's
  // centre). A run notices the target when it travels to that point.
  bm::Vec2f MarkerPoint(int c) const;

  // ---- the run

  // The run a move sends the token on from cell `from`: along the corridor
  // until it enters a branch point, a dead end or the target marker at
  // `target`. On circular boards `move` is the move the swipe was reduced
  // to for the cell.
  MazeRun Run(int from, Swipe move, bm::Vec2f target) const;

 private:
  MazeRun StraightRun(int from, Swipe move, bm::Vec2f target) const;
  MazeRun CircularRun(int from, Swipe move, bm::Vec2f target) const;
  size_t RunLimit() const { return cells_.size() + 1; }

  void BuildIndex();
  bool Slot(int a, int b, size_t& at) const;

  MazeType kind_ = MazeType::Grid;
  int rows_ = 0;
  std::vector<ModelCell> cells_;
  // Index by coordinates: (a - minA) * spanB + (b - minB), where b is the
  // row, or the sector number on circular boards; -1 for no cell.
  std::vector<int> index_;
  int minA_ = 0, minB_ = 0, spanA_ = 0, spanB_ = 0;
  bool indexed_ = false;
};

// Angle arithmetic of ring neighbours: below 0 gets 360 added, within 0.0001
// of 360 becomes 0.
float WrapRingAngle(float a);
