#pragma once
// Turns a hexagonal level into a board of rows that grow to the middle row
// and shrink again, each shifted half a cell against its neighbours.
#include <functional>

#include "board/BoardBuilder.h"
#include "data/MazeData.h"

class HexMazeGenerator : public BoardBuilder {
 public:
  int size = 0;
  int mazeColumns = 0;  // after a build: the length of the top row
  int mazeRows = 0;
  float templateScale = 1.0f;

  void SetCollapse(MazeDataType::Collapse& c);
  MazeDataType::Collapse* collapse() const { return collapse_; }
  void CreateLayout(const std::function<void()>& callback);

 private:
  MazeDataType::Collapse* collapse_ = nullptr;
};
