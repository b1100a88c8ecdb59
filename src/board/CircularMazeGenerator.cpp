/*
 * Builds the circular board from the level's open walls, then checks which piece pictures its
 * rings would need. SetCollapse has to run before CreateLayout, otherwise the layout gets a
 * default OpenWalls. The piece check only fills missingPieces and logs; it does not stop the
 * build.
 */
#include "board/CircularMazeGenerator.h"

#include "board/LevelWalls.h"
#include "data/GameHelper.h"
#include "engine/services/Log.h"

// Only the address is kept, so the record must outlive its use by this generator.
void CircularMazeGenerator::SetCollapse(CircularMazeDataType::Collapse& c) {
  c.TopHash = CircularMazeDataType::Collapse::ToSet(c.Top);
  c.LeftHash = CircularMazeDataType::Collapse::ToSet(c.Left);
  c.BottomHash = CircularMazeDataType::Collapse::ToSet(c.Bottom);
  c.RightHash = CircularMazeDataType::Collapse::ToSet(c.Right);
  collapse_ = &c;
}

void CircularMazeGenerator::CreateLayout(const std::function<void()>& callback) {
  radius = radiusUnit * static_cast<float>(size - 1);
  PrepareBoard(MazeType::Circular);
  ShowPicture("mazes/circular/svg/maze_circular_");
  OpenWalls open = collapse_ ? LevelWalls::Circular(*collapse_) : OpenWalls{};
  MakeCells(BoardLayout::Circular(size, open));
  missingPieces.clear();
  if (!GameHelper::topPieces.empty() || !GameHelper::arcPieces.empty()) {
    for (int i = 0; i < size; ++i) {
      Pieces p = PieceNames(i);
      if (!p.top.empty() && !GameHelper::topPieces.count(p.top)) missingPieces.push_back(p.top);
      if (!p.bottom.empty() && !GameHelper::topPieces.count(p.bottom))
        missingPieces.push_back(p.bottom);
      if (!p.fill.empty() && !GameHelper::arcPieces.count(p.fill)) missingPieces.push_back(p.fill);
    }
    for (const std::string& name : missingPieces)
      engine::log::line("circular board piece missing: " + name);
  }
  if (callback) callback();
}

CircularMazeGenerator::Pieces CircularMazeGenerator::PieceNames(int i) {
  // Last ring index of each width group; a group's template is drawn for it.
  static constexpr int kLast[] = {0, 1, 3, 5, 10, 20, 31};
  // For i = 6 the group ends at 10 and the one before at 5, so the names are circular_top_piece_7,
  // circular_top_piece_6_t (first ring of its group) and arc_piece_7. Ring 10 closes the group and
  // gets empty names, as does any index from 31 up.
  int group = 0;
  while (group < 6 && i > kLast[group]) ++group;
  int last = kLast[group];
  int prev = group == 0 ? -1 : kLast[group - 1];
  Pieces p;
  if (i >= last) return p;
  p.top = "circular_top_piece_" + std::to_string(i + 1);
  p.bottom = "circular_top_piece_" + std::to_string(i) + (i == prev + 1 ? "_t" : "");
  p.fill = "arc_piece_" + std::to_string(i + 1);
  return p;
}
