/*
 * Builds boards as a flat list of cells plus a flat list of possible passages, and converts
 * between coordinates, cell indexes, world positions and text. Each factory lays down its cells
 * first, then finds neighbours through find to add passages, and ends with finish, which files the
 * passages under their cells. The arithmetic in find must therefore mirror the order in which the
 * factories push cells. A MazeLayout adds one open flag for each passage and answers its questions
 * through the board's lists, so the board must outlive it.
 */
#include "Board.h"

#include <cmath>
#include <cstdio>

namespace levels {

const char* sideKey(Side s) {
  switch (s) {
    case Side::Right:
      return "right";
    case Side::Top:
      return "top";
    case Side::Left:
      return "left";
    case Side::Bottom:
      return "bottom";
    case Side::TopLeft:
      return "top_left";
    case Side::TopRight:
      return "top_right";
    case Side::BottomLeft:
      return "bottom_left";
    case Side::BottomRight:
      return "bottom_right";
    // None stands for a wall that no list names, so it gives an empty key.
    case Side::None:
      break;
  }
  return "";
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Grid:
      return "grid";
    case Kind::Hex:
      return "hex";
    case Kind::Circular:
      return "circular";
  }
  return "";
}

// Hex boards have no top or bottom wall but four diagonal ones; the other two kinds share the four
// straight walls. Side::None is refused for all kinds.
bool kindReads(Kind k, Side s) {
  switch (k) {
    case Kind::Grid:
    case Kind::Circular:
      return s == Side::Right || s == Side::Top || s == Side::Left || s == Side::Bottom;
    case Kind::Hex:
      return s == Side::Right || s == Side::Left || s == Side::TopLeft || s == Side::TopRight ||
             s == Side::BottomLeft || s == Side::BottomRight;
  }
  return false;
}

// The tests run from the outside in, so their order matters. Rings 3 and 4 have 8 sectors, 5 and 6
// have 16, 7 to 11 have 32, 12 to 21 have 64, and those further out 128.
int Board::ringSectors(int ring) {
  if (ring > 21) return 128;
  if (ring > 11) return 64;
  if (ring > 6) return 32;
  if (ring > 4) return 16;
  if (ring > 2) return 8;
  if (ring == 2) return 4;
  return 2;
}

double Board::sectorWidth(int ring) {
  return 360.0 / ringSectors(ring);
}

bool Board::isBranchRing(int ring) const {
  if (kind_ != Kind::Circular || ring >= sizeY_) return false;
  // One degree is well below the smallest real step: from ring 21 to 22 the width drops from 5.625
  // to 2.8125 degrees. Equal widths give a difference of 0.
  return std::fabs(sectorWidth(ring) - sectorWidth(ring + 1)) > 1.0;
}

// Rows grow by one up to the middle row and then shrink again. Size 5 gives 3, 4, 5, 4, 3. The
// formula needs an odd size to be symmetrical.
int Board::hexRowLength(int row) const {
  const int half = sizeX_ / 2;
  return row <= half ? half + 1 + row : half + 1 + (sizeX_ - 1 - row);
}

void Board::addPassage(int a, Side sa, int b, Side sb) {
  passages_.push_back({a, b, sa, sb});
}

// Must run once all passages are in. Each passage index is filed under both of its cells, and as
// the playable flags are 0 or 1, their sum is the count.
void Board::finish() {
  incident_.assign(cells_.size(), {});
  for (int p = 0; p < static_cast<int>(passages_.size()); ++p) {
    incident_[passages_[p].a].push_back(p);
    incident_[passages_[p].b].push_back(p);
  }
  playableCount_ = 0;
  for (auto v : playable_) playableCount_ += v;
}

Board Board::grid(int columns, int rows) {
  Board b;
  b.kind_ = Kind::Grid;
  b.sizeX_ = columns;
  b.sizeY_ = rows;
  // Cells are made column by column, bottom to top within a column.
  for (int x = 1; x <= columns; ++x)
    for (int y = 1; y <= rows; ++y) b.cells_.push_back({x, y});
  b.playable_.assign(b.cells_.size(), 1);
  for (int i = 0; i < b.cellCount(); ++i) {
    const auto c = b.cells_[i];
    // Looking only right and up adds each passage once, from its left or lower cell.
    if (c.x < columns) b.addPassage(i, Side::Right, b.find(c.x + 1, c.y), Side::Left);
    if (c.y < rows) b.addPassage(i, Side::Top, b.find(c.x, c.y + 1), Side::Bottom);
  }
  b.finish();
  return b;
}

Board Board::hex(int size) {
  Board b;
  b.kind_ = Kind::Hex;
  b.sizeX_ = size;
  b.sizeY_ = size;
  // Rows from the bottom, left to right within a row.
  for (int y = 0; y < size; ++y) {
    // Taken before the row's cells are pushed, so it is the index of the row's first cell, which
    // find adds x to.
    b.rowStart_.push_back(b.cellCount());
    for (int x = 0; x < b.hexRowLength(y); ++x) b.cells_.push_back({x, y});
  }
  b.playable_.assign(b.cells_.size(), 1);
  const int half = size / 2;
  for (int i = 0; i < b.cellCount(); ++i) {
    const auto c = b.cells_[i];
    if (int r = b.find(c.x + 1, c.y); r >= 0) b.addPassage(i, Side::Right, r, Side::Left);
    // Below the middle the next row is longer, so the upper neighbours are x and x + 1; from the
    // middle up it is shorter and they are x - 1 and x. On size 5, cell 0 of row 2 has no upper
    // left neighbour, because x - 1 is -1.
    const int ul = c.y < half ? b.find(c.x, c.y + 1) : b.find(c.x - 1, c.y + 1);
    if (ul >= 0) b.addPassage(i, Side::TopLeft, ul, Side::BottomRight);
    const int ur = c.y < half ? b.find(c.x + 1, c.y + 1) : b.find(c.x, c.y + 1);
    if (ur >= 0) b.addPassage(i, Side::TopRight, ur, Side::BottomLeft);
  }
  b.finish();
  return b;
}

Board Board::circular(int rings) {
  Board b;
  b.kind_ = Kind::Circular;
  b.sizeX_ = rings;
  b.sizeY_ = rings;
  for (int r = 1; r <= rings; ++r) {
    b.rowStart_.push_back(b.cellCount());
    for (int k = 0; k < ringSectors(r); ++k) {
      b.cells_.push_back({r, k});
      b.playable_.push_back(r >= 2 ? 1 : 0);  // ring 1 stays closed
    }
  }
  for (int i = 0; i < b.cellCount(); ++i) {
    const auto c = b.cells_[i];
    // Passages are only added from ring 2 outwards, so the cells of ring 1 end up with none at
    // all.
    if (c.x < 2) continue;
    const int n = ringSectors(c.x);
    // The remainder closes the ring: on ring 2 with 4 sectors, sector 3 leads on to sector 0.
    b.addPassage(i, Side::Right, b.find(c.x, (c.y + 1) % n), Side::Left);
    if (c.x < rings) {
      if (b.isBranchRing(c.x)) {
        // The way out of a branch-ring cell is the bottom wall of
        // each of its two outer cells.
        b.addPassage(i, Side::None, b.find(c.x + 1, 2 * c.y), Side::Bottom);
        b.addPassage(i, Side::None, b.find(c.x + 1, 2 * c.y + 1), Side::Bottom);
      } else {
        b.addPassage(i, Side::Top, b.find(c.x + 1, c.y), Side::Bottom);
      }
    }
  }
  b.finish();
  return b;
}

int Board::find(int x, int y) const {
  switch (kind_) {
    case Kind::Grid:
      if (x < 1 || x > sizeX_ || y < 1 || y > sizeY_) return -1;
      // Columns are stored one after another: with 6 rows, cell (2, 3) has index 1 * 6 + 2 = 8.
      return (x - 1) * sizeY_ + (y - 1);
    case Kind::Hex:
      // The row is tested first because hexRowLength and rowStart_ are only meaningful for rows on
      // the board.
      if (y < 0 || y >= sizeX_ || x < 0 || x >= hexRowLength(y)) return -1;
      return rowStart_[y] + x;
    case Kind::Circular:
      if (x < 1 || x > sizeX_ || y < 0 || y >= ringSectors(x)) return -1;
      return rowStart_[x - 1] + y;
  }
  return -1;
}

int Board::passageThrough(int cell, Side side) const {
  for (int p : incident_[cell]) {
    const auto& ps = passages_[p];
    if ((ps.a == cell && ps.sideA == side) || (ps.b == cell && ps.sideB == side)) return p;
  }
  return -1;
}

double Board::angleOf(int cell) const {
  const auto c = cells_[cell];
  return c.y * sectorWidth(c.x);
}

Point Board::centre(int cell) const {
  const auto c = cells_[cell];
  switch (kind_) {
    case Kind::Grid:
      // Centres the board on the origin: 4 columns lie at -1.5, -0.5, 0.5 and 1.5.
      return {0.5 - sizeX_ * 0.5 + (c.x - 1), 0.5 - sizeY_ * 0.5 + (c.y - 1)};
    case Kind::Hex: {
      const double cw = 4.0 / 3.0, ch = 1.15;
      const int columns = sizeX_ / 2 + 1, half = sizeX_ / 2;
      const double x0 = cw * 0.5 - cw * ((columns + 1) * 0.5);
      const double y0 = ch * 0.5 - ch * (sizeX_ * 0.5);
      // Moves each row left by half a cell per extra cell, so that all rows share one centre. On
      // size 5, row 0 has shift -1 and starts at -1.33, while the middle row has shift 1 and
      // starts at -2.67.
      const int shift = c.y > half ? sizeX_ - c.y - 2 : c.y - 1;
      return {x0 + shift * (-2.0 / 3.0) + c.x * cw, y0 + c.y * ch};
    }
    case Kind::Circular: {
      if (c.x == 1) return {0, 0};
      // The middle of the ring's band, 0.45 for ring 2. The angle is also taken at mid-sector, and
      // sine for x with cosine for y makes it run clockwise from straight up.
      const double d = (c.x - 0.5) * 0.3;
      const double a = (angleOf(cell) + 0.5 * sectorWidth(c.x)) * M_PI / 180.0;
      return {d * std::sin(a), d * std::cos(a)};
    }
  }
  return {};
}

std::string Board::posText(int cell) const {
  const auto c = cells_[cell];
  char buf[64];
  if (kind_ == Kind::Circular)
    std::snprintf(buf, sizeof buf, "(%d, %g)", c.x, angleOf(cell));
  else
    std::snprintf(buf, sizeof buf, "(%d, %d)", c.x, c.y);
  return buf;
}

void MazeLayout::neighbours(int cell, std::vector<int>& out) const {
  out.clear();
  for (int p : board->passagesOf(cell)) {
    if (!open[p]) continue;
    const auto& ps = board->passages()[p];
    out.push_back(ps.a == cell ? ps.b : ps.a);
  }
}

int MazeLayout::degree(int cell) const {
  int d = 0;
  // The open flags are 0 or 1, so adding them counts the open passages; a sum of 1 marks a dead
  // end.
  for (int p : board->passagesOf(cell)) d += open[p];
  return d;
}

}  // namespace levels
