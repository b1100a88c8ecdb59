#pragma once
// Turns a rectangular level into a board: one cell per column and row, the
// listed walls opened, the level's picture behind it.
#include <functional>

#include "board/BoardBuilder.h"
#include "data/MazeData.h"

class GridMazeGenerator : public BoardBuilder {
 public:
  int mazeColumns = 0;
  int mazeRows = 0;
  float cellSize = 1.0f;  // side of a cell in world units

  // Stores the level's open walls and fills its position sets.
  void SetCollapse(MazeDataType::Collapse& c);
  MazeDataType::Collapse* collapse() const { return collapse_; }

  // Builds the board and calls `callback` before returning.
  void CreateLayout(const std::function<void()>& callback);

 private:
  MazeDataType::Collapse* collapse_ = nullptr;
};
