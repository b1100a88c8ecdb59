/*
 * Builds one line of text for a recorded path entry from its cell, path type and two headings.
 */
#include "player/PlayerPath.h"

std::string_view CellPathTypeName(PlayerPath::CellPathType t) {
  switch (t) {
    case PlayerPath::CellPathType::FirstCell:
      return "FirstCell";
    case PlayerPath::CellPathType::DoNotStoppedOpenedWall:
      return "DoNotStoppedOpenedWall";
    case PlayerPath::CellPathType::StoppedOpenedWall:
      return "StoppedOpenedWall";
  }
  // Reached only by a value outside the three enumerators.
  return "?";
}

std::string PlayerPath::ToString() const {
  // A null cell prints as "null" instead of being dereferenced.
  return "(CELL: " + (cell ? cell->ToString() : std::string("null")) +
         ", PathType: " + std::string(CellPathTypeName(cellPathType)) +
         ", IN: " + std::string(SwipeName(direction)) +
         ", OUT: " + std::string(SwipeName(outDirection)) + ")";
}
