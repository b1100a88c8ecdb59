#pragma once
// Reading shipped level files with the game's own readers and turning the
// records into a `Listing` for the checker.
#include <optional>
#include <string>

#include "Checker.h"

namespace levels {

// Reads the level file at `path` (a full file path). On failure returns
// nothing and says why in `error`.
std::optional<Listing> readLevelFile(Kind kind, const std::string& path, std::string& error);

}  // namespace levels
