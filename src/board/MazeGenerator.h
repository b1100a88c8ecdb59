#pragma once
// A random rectangular maze without a level file, for the test screens: a
// depth-first walk with backtracking over the cells, starting from one of the
// four cells of an open 2 x 2 room in the middle of the board.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "board/BoardBuilder.h"

// On an object it also builds the board: a new board object "Maze" with
// drawn cells under it for every maze (DeleteMaze destroys it); on its own
// it only lays the maze out (tests, tools).
class MazeGenerator : public BoardBuilder {
 public:
  // Walls of a generated cell, in the order the walk opens them.
  enum WallSide { kLeft = 0, kRight = 1, kTop = 2, kBottom = 3 };

  struct Cell {
    int x = 0;  // column from 1
    int y = 0;  // row from 1, bottom up
    float posX = 0.0f;
    float posY = 0.0f;
    std::array<bool, 4> open{};  // by WallSide
    int Openings() const { return open[0] + open[1] + open[2] + open[3]; }
  };

  // Requested size; rounded down to even numbers and raised to at least 4
  // when a maze is built.
  // Told after every maze built on an object (the test screen moves its
  // token onto the new cells).
  std::function<void()> onGenerated;

  int mazeColumns = 10;
  int mazeRows = 10;
  float cellSize = 1.0f;

  MazeGenerator();
  explicit MazeGenerator(std::uint32_t seed) : rng_(seed) {}

  // Drops the current maze (if any) and lays out a new one.
  void GenerateMaze();
  void GenerateMaze(int rows, int columns);
  void DeleteMaze();

  // Where the token starts and the target stands on this screen: the
  // bottom-left corner cell and the room cell the walk started from.
  CellScript* StartCell() const;
  CellScript* TargetCell() const;

  bool HasMaze() const { return !cells_.empty(); }
  // The cells in the order they were made (column by column, bottom up).
  const std::vector<Cell>& cells() const { return cells_; }
  const Cell* CellAt(int x, int y) const;
  // The middle room: (cx, cy + 1), (cx + 1, cy + 1), (cx, cy), (cx + 1, cy).
  const std::array<int, 4>& centreCells() const { return centre_; }
  // The room cell the walk started from, and how many walls it opened.
  int startCell() const { return start_; }
  int wallsOpenedByWalk() const { return walkOpenings_; }
  int cellsVisitedByWalk() const { return walkVisited_; }
  // Incremented by every build, so holders of old cells can tell.
  int buildCount() const { return builds_; }

 private:
  void CreateLayout();
  void InitValues();
  void CreateCentre();
  void RunAlgorithm();
  void OpenBetween(int c, int n);
  void BuildObjects();
  int Index(int x, int y) const;

  std::mt19937 rng_;
  std::vector<Cell> cells_;
  std::map<std::pair<int, int>, int> allCells_;
  std::vector<int> unvisited_;
  std::vector<int> stack_;
  std::array<int, 4> centre_{-1, -1, -1, -1};
  int start_ = -1;
  int walkOpenings_ = 0;
  int walkVisited_ = 0;
  int builds_ = 0;

  static constexpr std::array<std::pair<int, int>, 4> kNeighbourPositions{
      {{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};  // left, right, up, down
};
