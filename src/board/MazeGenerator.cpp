/*
 * Generates a random maze on a grid and, when attached to an object, builds the board for it.
 * CreateLayout sets the order: fix the size, make the cells, open the middle room, walk the rest,
 * build objects. Cells are referred to by their index in cells_, with allCells_ mapping (column,
 * row) to that index and unvisited_ holding what the walk has still to reach.
 */
#include "board/MazeGenerator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/services/Random.h"

// Seeded from the program's random source, so a run with a fixed seed
// repeats its mazes.
MazeGenerator::MazeGenerator() : rng_(static_cast<std::uint32_t>(engine::random()())) {}

void MazeGenerator::GenerateMaze() {
  if (HasMaze()) DeleteMaze();
  CreateLayout();
}

void MazeGenerator::GenerateMaze(int rows, int columns) {
  mazeRows = rows;
  mazeColumns = columns;
  GenerateMaze();
}

void MazeGenerator::DeleteMaze() {
  if (mazeParent) {
    // Unpublished before the object is destroyed, so no lookup through `instance` reaches a dying
    // board.
    if (Maze::instance == maze()) Maze::instance = nullptr;
    mazeParent->destroy();
    mazeParent = nullptr;
  }
  cells_.clear();
  allCells_.clear();
  unvisited_.clear();
  stack_.clear();
  centre_ = {-1, -1, -1, -1};
  start_ = -1;
}

int MazeGenerator::Index(int x, int y) const {
  auto it = allCells_.find({x, y});
  return it == allCells_.end() ? -1 : it->second;
}

const MazeGenerator::Cell* MazeGenerator::CellAt(int x, int y) const {
  const int i = Index(x, y);
  return i < 0 ? nullptr : &cells_[static_cast<size_t>(i)];
}

void MazeGenerator::InitValues() {
  allCells_.clear();
  unvisited_.clear();
  stack_.clear();
  cells_.clear();
  // Odd sizes drop by one before the minimum applies: 7 becomes 6, and 3 becomes 2, then 4. Even
  // sides give the 2 x 2 room an exact middle.
  if (mazeRows % 2 != 0) --mazeRows;
  if (mazeColumns % 2 != 0) --mazeColumns;
  if (mazeRows <= 3) mazeRows = 4;
  if (mazeColumns <= 3) mazeColumns = 4;
  walkOpenings_ = 0;
  walkVisited_ = 0;
  ++builds_;
}

void MazeGenerator::CreateLayout() {
  InitValues();
  // Whole-number halves: an odd board is shifted by half a cell.
  const int halfColumns = mazeColumns / 2;
  const int halfRows = mazeRows / 2;
  // Centres the board on the origin: 10 columns of size 1 have cell centres from -4.5 to 4.5.
  const float x0 = cellSize * 0.5f - cellSize * static_cast<float>(halfColumns);
  const float y0 = cellSize * 0.5f - cellSize * static_cast<float>(halfRows);
  cells_.reserve(static_cast<size_t>(mazeColumns) * static_cast<size_t>(mazeRows));
  for (int i = 1; i <= mazeColumns; ++i) {
    for (int j = 1; j <= mazeRows; ++j) {
      Cell c;
      c.x = i;
      c.y = j;
      c.posX = x0 + static_cast<float>(i - 1) * cellSize;
      c.posY = y0 + static_cast<float>(j - 1) * cellSize;
      // Stored before push_back, so the current size is this cell's index.
      allCells_[{i, j}] = static_cast<int>(cells_.size());
      unvisited_.push_back(static_cast<int>(cells_.size()));
      cells_.push_back(c);
    }
  }
  CreateCentre();
  RunAlgorithm();
  if (gameObject()) BuildObjects();
}

void MazeGenerator::BuildObjects() {
  OpenWalls open;
  for (const Cell& c : cells_) {
    const GridPos p{c.x, c.y};
    if (c.open[kLeft]) open.left.Add(p);
    if (c.open[kRight]) open.right.Add(p);
    if (c.open[kTop]) open.top.Add(p);
    if (c.open[kBottom]) open.bottom.Add(p);
  }
  PrepareBoard(MazeType::Grid);
  MakeCells(BoardLayout::Grid(mazeColumns, mazeRows, open, cellSize), cellSize);
  Maze* m = maze();
  m->columns = mazeColumns;
  m->rows = mazeRows;
  // Prepare comes before onGenerated, so a listener can already look up the new cells.
  m->Prepare();
  if (onGenerated) onGenerated();
}

CellScript* MazeGenerator::StartCell() const {
  Maze* m = maze();
  return m ? m->GetCellByXY(1, 1.0f) : nullptr;
}

CellScript* MazeGenerator::TargetCell() const {
  Maze* m = maze();
  if (!m || start_ < 0) return nullptr;
  const Cell& c = cells_[static_cast<size_t>(start_)];
  return m->GetCellByXY(c.x, static_cast<float>(c.y));
}

// Opens the inner walls of the room, which walkOpenings_ doesn't count. On a 10 x 10 board the
// room is columns 5 and 6, rows 5 and 6.
void MazeGenerator::CreateCentre() {
  const int cx = mazeColumns / 2, cy = mazeRows / 2;
  centre_ = {Index(cx, cy + 1), Index(cx + 1, cy + 1), Index(cx, cy), Index(cx + 1, cy)};
  auto open = [&](int cell, WallSide a, WallSide b) {
    cells_[static_cast<size_t>(cell)].open[a] = true;
    cells_[static_cast<size_t>(cell)].open[b] = true;
  };
  open(centre_[0], kBottom, kRight);
  open(centre_[1], kBottom, kLeft);
  open(centre_[2], kTop, kRight);
  open(centre_[3], kTop, kLeft);
  std::uniform_int_distribution<int> pick(0, 3);
  start_ = centre_[static_cast<size_t>(pick(rng_))];
  for (int c : centre_) {
    // The other three count as done, so the walk never enters them: the room joins the maze only
    // through start_.
    if (c != start_) unvisited_.erase(std::find(unvisited_.begin(), unvisited_.end(), c));
  }
}

// Opens the shared wall on both cells, as each stores its own side. Expects direct neighbours; the
// last branch takes n to be below c.
void MazeGenerator::OpenBetween(int c, int n) {
  Cell& a = cells_[static_cast<size_t>(c)];
  Cell& b = cells_[static_cast<size_t>(n)];
  if (b.x < a.x) {
    b.open[kRight] = a.open[kLeft] = true;
  } else if (b.x > a.x) {
    b.open[kLeft] = a.open[kRight] = true;
  } else if (b.y > a.y) {
    b.open[kBottom] = a.open[kTop] = true;
  } else {
    b.open[kTop] = a.open[kBottom] = true;
  }
  ++walkOpenings_;
}

// Visits every cell but the three other room cells: on 10 x 10 that is 97 visits and 96 openings,
// so exactly one route joins any two visited cells.
void MazeGenerator::RunAlgorithm() {
  int current = start_;
  unvisited_.erase(std::find(unvisited_.begin(), unvisited_.end(), current));
  walkVisited_ = 1;
  std::vector<int> candidates;
  while (!unvisited_.empty()) {
    candidates.clear();
    const Cell& c = cells_[static_cast<size_t>(current)];
    for (auto [dx, dy] : kNeighbourPositions) {
      const int n = Index(c.x + dx, c.y + dy);
      if (n >= 0 && std::find(unvisited_.begin(), unvisited_.end(), n) != unvisited_.end()) {
        candidates.push_back(n);
      }
    }
    if (!candidates.empty()) {
      std::uniform_int_distribution<size_t> pick(0, candidates.size() - 1);
      const int next = candidates[pick(rng_)];
      // The stack holds the path back; at a dead end the walk retreats along it until a cell has
      // an unvisited neighbour.
      stack_.push_back(current);
      OpenBetween(current, next);
      current = next;
      unvisited_.erase(std::find(unvisited_.begin(), unvisited_.end(), current));
      ++walkVisited_;
    } else if (!stack_.empty()) {
      current = stack_.back();
      stack_.pop_back();
    } else {
      break;  // nothing left that the walk can reach
    }
  }
}
