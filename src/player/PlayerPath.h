#pragma once
// One entry of the token's recorded path.
#include <string>

#include "board/CellScript.h"
#include "board/Swipe.h"

enum class CellDirection { Forward = 0, Backward = 1, Stopped = 2 };

struct PlayerPath {
  enum class CellPathType { FirstCell = 0, DoNotStoppedOpenedWall = 1, StoppedOpenedWall = 2 };

  PlayerPath(Swipe dir, CellScript* c) : cell(c), direction(dir) {}
  PlayerPath(Swipe dir, CellScript* c, CellPathType type)
      : cell(c), direction(dir), cellPathType(type) {}

  CellScript* cell = nullptr;
  Swipe direction = Swipe::None;     // heading into the cell (first entry: heading out)
  Swipe outDirection = Swipe::None;  // heading out; None until the next entry is added
  CellPathType cellPathType = CellPathType::FirstCell;

  // Entries compare by their cells only.
  bool Equals(const PlayerPath* p) const { return p && cell && cell->Equals(p->cell); }
  std::string ToString() const;
};

std::string_view CellPathTypeName(PlayerPath::CellPathType t);
