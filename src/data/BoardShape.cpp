/*
 * Lays out the cells of the three board kinds and lists the passages that can be opened between
 * them. A shape is built in a fixed order: the cell factory fills the cells and, for hexagonal and
 * circular boards, the row starts; Find then turns neighbour coordinates into the indices Add
 * stores; Index, run last, groups the passages by cell. PassageThrough and Reaches read those
 * groups.
 */
#include "data/BoardShape.h"

const char* WallKey(Wall w) {
  switch (w) {
    case Wall::R:
      return "right";
    case Wall::T:
      return "top";
    case Wall::L:
      return "left";
    case Wall::B:
      return "bottom";
    case Wall::TL:
      return "top_left";
    case Wall::TR:
      return "top_right";
    case Wall::BL:
      return "bottom_left";
    case Wall::BR:
      return "bottom_right";
  }
  return "";
}

bool KindHasWall(MazeKind kind, Wall w) {
  const bool straight = w == Wall::L || w == Wall::R;
  if (kind == MazeKind::Hex) return straight || (w != Wall::T && w != Wall::B);
  return straight || w == Wall::T || w == Wall::B;
}

// ---------------------------------------------------------------- cells

BoardCells::BoardCells(MazeKind kind, int sizeX, int sizeY)
    : kind_(kind), sizeX_(sizeX), sizeY_(sizeY) {}

// Each row start is the cell count before that row, and the total is appended last: a hexagonal
// board of size 3 has rows of 2, 3 and 2 cells, so the starts are 0, 2, 5, 7. RowIndex needs the
// extra entry to get the last row's length.
template <class RowLength, class CellAt>
void BoardCells::AddRows(int rows, RowLength length, CellAt cellAt) {
  std::size_t cells = 0;
  for (int r = 0; r < rows; ++r) cells += static_cast<std::size_t>(length(r));
  cells_.reserve(cells);
  rowStart_.reserve(static_cast<std::size_t>(rows > 0 ? rows + 1 : 1));
  for (int r = 0; r < rows; ++r) {
    rowStart_.push_back(cellCount());
    for (int i = 0, n = length(r); i < n; ++i) cells_.push_back(cellAt(r, i));
  }
  rowStart_.push_back(cellCount());
}

BoardCells BoardCells::Grid(int columns, int rows) {
  BoardCells b(MazeKind::Grid, columns, rows);
  if (columns > 0 && rows > 0)
    b.cells_.reserve(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  // Columns must stay the outer loop, as GridIndex computes (x - 1) * rows + (y - 1): with 4 rows,
  // cell (2, 3) has to be number 6.
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) b.cells_.push_back({x, y});
  b.playableCount_ = b.cellCount();
  return b;
}

BoardCells BoardCells::Hex(int size) {
  BoardCells b(MazeKind::Hex, size, size);
  b.AddRows(
      size, [size](int y) { return HexRowLength(size, y); },
      [](int y, int x) {
        return ShapeCell{x, y};
      });
  b.playableCount_ = b.cellCount();
  return b;
}

BoardCells BoardCells::Circular(int rings) {
  BoardCells b(MazeKind::Circular, rings, rings);
  b.AddRows(
      rings, [](int r) { return RingSectors(r + 1); },
      [](int r, int k) {
        return ShapeCell{r + 1, k};
      });
  // Ring 1's two cells are not playable, so a board of one ring counts 0.
  b.playableCount_ = rings >= 2 ? b.cellCount() - RingSectors(1) : 0;
  return b;
}

// ---------------------------------------------------------------- passages

void BoardShape::Add(int a, Wall wallA, int b, Wall wallB, bool listedByA) {
  passages_.push_back({a, b, wallA, wallB, listedByA});
}

// A counting sort. Counts are stored one slot late so that the running sum turns them into starts:
// three cells joined by passages 0-1 and 1-2 give 0, 1, 2, 1 and then 0, 1, 3, 4.
void BoardShape::Index() {
  const auto n = static_cast<std::size_t>(cellCount());
  incidentStart_.assign(n + 1, 0);
  for (const ShapePassage& p : passages_) {
    ++incidentStart_[static_cast<std::size_t>(p.a) + 1];
    ++incidentStart_[static_cast<std::size_t>(p.b) + 1];
  }
  for (std::size_t c = 0; c < n; ++c) incidentStart_[c + 1] += incidentStart_[c];
  incident_.assign(static_cast<std::size_t>(incidentStart_[n]), 0);
  // Write positions advance in a copy, which leaves the starts intact for passagesOf.
  std::vector<int> next(incidentStart_.begin(), incidentStart_.end() - 1);
  for (int p = 0; p < static_cast<int>(passages_.size()); ++p) {
    const ShapePassage& ps = passages_[static_cast<std::size_t>(p)];
    incident_[static_cast<std::size_t>(next[static_cast<std::size_t>(ps.a)]++)] = p;
    incident_[static_cast<std::size_t>(next[static_cast<std::size_t>(ps.b)]++)] = p;
  }
}

BoardShape BoardShape::Grid(int columns, int rows) {
  BoardShape b(BoardCells::Grid(columns, rows));
  // Each cell's passages to the right and upwards.
  for (int i = 0; i < b.cellCount(); ++i) {
    const ShapeCell c = b.cell(i);
    if (c.x < columns) b.Add(i, Wall::R, b.Find(c.x + 1, c.y), Wall::L);
    if (c.y < rows) b.Add(i, Wall::T, b.Find(c.x, c.y + 1), Wall::B);
  }
  b.Index();
  return b;
}

BoardShape BoardShape::Hex(int size) {
  BoardShape b(BoardCells::Hex(size));
  // Each cell's passages to the right and through its two upper walls.
  const int half = size / 2;
  for (int i = 0; i < b.cellCount(); ++i) {
    const ShapeCell c = b.cell(i);
    // The opposite three walls are left to the neighbour; otherwise each passage would be added
    // twice.
    for (const auto& [mine, theirs] : {std::pair{Wall::R, Wall::L}, std::pair{Wall::TL, Wall::BR},
                                       std::pair{Wall::TR, Wall::BL}}) {
      int nx = 0, ny = 0;
      HexAcross(c.x, c.y, half, mine, nx, ny);
      if (const int n = b.Find(nx, ny); n >= 0) b.Add(i, mine, n, theirs);
    }
  }
  b.Index();
  return b;
}

BoardShape BoardShape::Circular(int rings) {
  BoardShape b(BoardCells::Circular(rings));
  // Each cell's passage clockwise along its ring and those outwards; ring 1
  // has none.
  for (int i = 0; i < b.cellCount(); ++i) {
    const ShapeCell c = b.cell(i);
    if (c.x < 2) continue;
    // The remainder closes the ring: on ring 2, with 4 sectors, sector 3 leads to sector 0.
    b.Add(i, Wall::R, b.Find(c.x, (c.y + 1) % RingSectors(c.x)), Wall::L);
    if (c.x >= rings) continue;
    if (IsBranchRing(c.x, rings)) {
      // Sector 3 of ring 2 leads out to sectors 6 and 7 of ring 3.
      b.Add(i, Wall::T, b.Find(c.x + 1, 2 * c.y), Wall::B, false);
      b.Add(i, Wall::T, b.Find(c.x + 1, 2 * c.y + 1), Wall::B, false);
    } else {
      b.Add(i, Wall::T, b.Find(c.x + 1, c.y), Wall::B);
    }
  }
  b.Index();
  return b;
}

int BoardShape::PassageThrough(int cell, Wall w) const {
  for (int p : passagesOf(cell)) {
    const ShapePassage& ps = passages_[static_cast<std::size_t>(p)];
    // A branch cell's outer wall fails the `listedByA` test, while the same passage is found from
    // the outer cell's inner wall.
    if ((ps.a == cell && ps.wallA == w && ps.listedByA) || (ps.b == cell && ps.wallB == w))
      return p;
  }
  return -1;
}

// Breadth-first search; `open` must hold an entry for every cell of the board.
bool BoardShape::Reaches(std::span<const std::uint8_t> open, int from, int to) const {
  if (from < 0 || to < 0 || !playable(from)) return false;
  auto lists = [&](int cell, Wall w) {
    return ((open[static_cast<std::size_t>(cell)] >> static_cast<int>(w)) & 1u) != 0;
  };
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(cellCount()), 0);
  std::vector<int> queue{from};
  seen[static_cast<std::size_t>(from)] = 1;
  // Indexing stays valid when push_back reallocates the queue. Cells are marked when queued, so
  // each enters once and the loop ends.
  for (std::size_t q = 0; q < queue.size(); ++q) {
    const int c = queue[q];
    if (c == to) return true;
    for (int p : passagesOf(c)) {
      const ShapePassage& ps = passages_[static_cast<std::size_t>(p)];
      const int d = ps.a == c ? ps.b : ps.a;
      if (seen[static_cast<std::size_t>(d)] || !(lists(ps.a, ps.wallA) || lists(ps.b, ps.wallB)))
        continue;
      seen[static_cast<std::size_t>(d)] = 1;
      queue.push_back(d);
    }
  }
  return false;
}
