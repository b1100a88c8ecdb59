/*
 * Loads a level file into memory, lets the game's own JSON reader parse it, and copies the first
 * level's record into a `Listing`. The rectangular and hexagonal kinds share one record type and
 * the circular kind has another, so `readLevelFile` picks the reader by kind and hands the result
 * to the matching `fromRecords` overload. Whatever the file left out stays unset in the listing,
 * for the checker to judge. The first-run save takes a separate path, which reads the text the
 * same way but gathers complaints directly.
 */
#include "GameLevels.h"

#include <fstream>
#include <sstream>

#include "data/CircularMazeData.h"
#include "data/GameData.h"
#include "data/MazeData.h"

namespace levels {

namespace {

// Only a failed open is an error here. An empty file gives empty text and true, and the JSON
// reader then has its say.
bool readText(const std::string& path, std::string& text, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  text = ss.str();
  return true;
}

// A list missing from the file leaves `to` unset, while a list that is there but empty becomes an
// empty vector, so the two cases can be told apart later.
void copyList(const std::vector<MazeDataType::Pos>& from, bool present,
              std::optional<std::vector<ListedPos>>& to) {
  if (!present) return;
  to.emplace();
  for (const auto& p : from) to->push_back({double(p.X), double(p.Y)});
}

void copyList(const std::vector<CircularMazeDataType::Pos>& from, bool present,
              std::optional<std::vector<ListedPos>>& to) {
  if (!present) return;
  to.emplace();
  for (const auto& p : from) to->push_back({double(p.Radius), double(p.Angle)});
}

std::optional<Listing> fromRecords(MazeKind kind, const MazeDataType::MazeData& data) {
  Listing l;
  l.kind = kind;
  l.levelCount = static_cast<int>(data.Levels.size());
  // `Levels[0]` below needs at least one entry. Without one, the listing goes back with a count of
  // 0 and nothing else filled in.
  if (data.Levels.empty()) return l;
  const auto& lv = data.Levels[0];
  using C = MazeDataType::Collapse;
  if (lv.hasSize) l.size = std::make_pair(int(lv.Size.X), int(lv.Size.Y));
  if (lv.hasPlayerPos) l.player = ListedPos{double(lv.PlayerPos.X), double(lv.PlayerPos.Y)};
  if (lv.hasTargetPos) l.target = ListedPos{double(lv.TargetPos.X), double(lv.TargetPos.Y)};
  l.hasCollapse = lv.hasCollapse;
  l.targetSec = lv.TargetSec;
  const auto& c = lv.Collapse;
  // The return type is spelled out as a reference so that `copyList` fills the listing itself and
  // not a copy.
  auto slot = [&](Wall s) -> std::optional<std::vector<ListedPos>>& {
    return l.lists[static_cast<int>(s)];
  };
  copyList(c.Right, c.Has(C::kRight), slot(Wall::R));
  copyList(c.Top, c.Has(C::kTop), slot(Wall::T));
  copyList(c.Left, c.Has(C::kLeft), slot(Wall::L));
  copyList(c.Bottom, c.Has(C::kBottom), slot(Wall::B));
  copyList(c.TopLeft, c.Has(C::kTopLeft), slot(Wall::TL));
  copyList(c.TopRight, c.Has(C::kTopRight), slot(Wall::TR));
  copyList(c.BottomLeft, c.Has(C::kBottomLeft), slot(Wall::BL));
  copyList(c.BottomRight, c.Has(C::kBottomRight), slot(Wall::BR));
  l.gameSays = data.CheckPlayable(kind == MazeKind::Grid ? MazeKind::Grid : MazeKind::Hex);
  return l;
}

std::optional<Listing> fromRecords(const CircularMazeDataType::CircularMazeData& data) {
  Listing l;
  l.kind = MazeKind::Circular;
  l.levelCount = static_cast<int>(data.Levels.size());
  if (data.Levels.empty()) return l;
  const auto& lv = data.Levels[0];
  using C = CircularMazeDataType::Collapse;
  if (lv.hasSize) l.size = std::make_pair(int(lv.Size.X), int(lv.Size.Y));
  if (lv.hasPlayerPos)
    l.player = ListedPos{double(lv.PlayerPos.Radius), double(lv.PlayerPos.Angle)};
  if (lv.hasTargetPos)
    l.target = ListedPos{double(lv.TargetPos.Radius), double(lv.TargetPos.Angle)};
  l.hasCollapse = lv.hasCollapse;
  const auto& c = lv.Collapse;
  auto slot = [&](Wall s) -> std::optional<std::vector<ListedPos>>& {
    return l.lists[static_cast<int>(s)];
  };
  // Only four lists are read, so the slots of the diagonal walls stay unset, as does `targetSec`.
  copyList(c.Right, c.Has(C::kRight), slot(Wall::R));
  copyList(c.Left, c.Has(C::kLeft), slot(Wall::L));
  copyList(c.Top, c.Has(C::kTop), slot(Wall::T));
  copyList(c.Bottom, c.Has(C::kBottom), slot(Wall::B));
  l.gameSays = data.CheckPlayable();
  return l;
}

}  // namespace

std::optional<Listing> readLevelFile(MazeKind kind, const std::string& path, std::string& error) {
  std::string text;
  if (!readText(path, text, error)) return std::nullopt;
  std::string why;
  if (kind == MazeKind::Circular) {
    const auto data = CircularMazeDataType::CircularMazeData::FromJson(text, &why);
    if (!data) {
      error = std::string("not a level file: ") + why;
      return std::nullopt;
    }
    return fromRecords(*data);
  }
  const auto data = MazeDataType::MazeData::FromJson(text, &why);
  if (!data) {
    error = std::string("not a level file: ") + why;
    return std::nullopt;
  }
  return fromRecords(kind, *data);
}

// Text that cannot be read or parsed ends the check with a single problem. After that the checks
// go on past a failure, so one run reports them together.
std::vector<std::string> checkFirstRunSave(const std::string& path) {
  std::vector<std::string> problems;
  std::string text, error;
  if (!readText(path, text, error)) return {error};
  const auto g = GameDataType::GameData::FromJson(text, &error);
  if (!g) return {std::string("the game cannot read it: ") + error};
  for (const char* kind : {"grid", "hex", "circular"}) {
    const auto it = g->Stages.find(kind);
    if (it == g->Stages.end()) {
      problems.push_back(std::string("no stage \"") + kind + "\"");
      continue;
    }
    if (!it->second.CompletedStage.empty())
      problems.push_back(std::string("stage \"") + kind + "\" starts with cleared levels");
    if (it->second.TotalStageCount != 200)
      problems.push_back(std::string("stage \"") + kind + "\" does not hold 200 levels");
  }
  // Compared as optionals, so an absent value is reported just like a wrong one.
  if (g->IsRated != std::optional<std::string>("no"))
    problems.push_back("\"isRated\" must start as \"no\"");
  if (text.find("\"settings\"") == std::string::npos) problems.push_back("no \"settings\"");
  if (g->Coin < 0) problems.push_back("negative coin total");
  return problems;
}

}  // namespace levels
