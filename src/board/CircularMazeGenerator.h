#pragma once
// Turns a circular level into rings of sectors around the centre; the number
// of sectors doubles at fixed rings. Walls and fills are geometry computed
// here from ring and angle.
#include <functional>
#include <string>
#include <vector>

#include "board/BoardBuilder.h"
#include "data/CircularMazeData.h"

class CircularMazeGenerator : public BoardBuilder {
 public:
  int size = 0;         // rings
  float radius = 0.0f;  // inner edge of the outermost ring
  float radiusUnit = 0.3f;

  void SetCollapse(CircularMazeDataType::Collapse& c);
  CircularMazeDataType::Collapse* collapse() const { return collapse_; }
  void CreateLayout(const std::function<void()>& callback);

  // The piece pictures a ring swaps in (empty names where the ring keeps
  // its template's own): outer arc, inner arc, fill. `ringIndex` counts
  // from 0 at the centre.
  struct Pieces {
    std::string top, bottom, fill;
  };
  static Pieces PieceNames(int ringIndex);
  // Piece names of this board missing from GameHelper's piece tables
  // (checked only when the tables are filled; walls and fills are drawn
  // from geometry either way).
  std::vector<std::string> missingPieces;

 private:
  CircularMazeDataType::Collapse* collapse_ = nullptr;
};
