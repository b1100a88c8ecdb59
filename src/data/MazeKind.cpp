/*
 * Maps maze kinds to category texts and back, so both functions must hold the same spellings.
 */
#include "data/MazeKind.h"

#include <cstring>

const char* CategoryOf(MazeKind kind) {
  switch (kind) {
    case MazeKind::Grid:
      return "grid";
    case MazeKind::Hex:
      return "hex";
    case MazeKind::Circular:
      return "circular";
  }
  return "grid";
}

// On null or an unknown text, kind keeps the value it had.
bool KindOfCategory(const char* category, MazeKind& kind) {
  if (category == nullptr) return false;
  if (std::strcmp(category, "grid") == 0)
    kind = MazeKind::Grid;
  else if (std::strcmp(category, "hex") == 0)
    kind = MazeKind::Hex;
  else if (std::strcmp(category, "circular") == 0)
    kind = MazeKind::Circular;
  else
    return false;
  return true;
}
