#pragma once
// Reading shipped level files with the game's own readers and turning the
// records into a `Listing` for the checker.
#include <optional>
#include <string>
#include <vector>

#include "Checker.h"

namespace levels {

// Reads the level file at `path` (a full file path). On failure returns
// nothing and says why in `error`.
std::optional<Listing> readLevelFile(MazeKind kind, const std::string& path, std::string& error);

// Reads the first-run save with the game's reader and lists what is wrong
// with it as a fresh start (empty when nothing is).
std::vector<std::string> checkFirstRunSave(const std::string& path);

}  // namespace levels
