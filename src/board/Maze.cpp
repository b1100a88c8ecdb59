/*
 * Holds the board's cells and answers which cell lies at given coordinates or at a point. Prepare
 * copies boardCells into allCellScripts and builds an index over them, which GetCellByXY uses
 * while it still matches the list and otherwise replaces with a scan. Point lookups go through
 * FindByPos over cacheCellScript, a separate list from which GetCellByPos removes what it finds.
 * ModelOf copies cells into a plain MazeModel, and the geometry helpers pass a cell's ring and
 * angle on to MazeGeometry.
 */
#include "board/Maze.h"

#include <algorithm>
#include <cmath>

#include "data/GameHelper.h"

Maze* Maze::instance = nullptr;

// In any scene but the three games mazeType keeps its earlier value. The Maze that woke last
// becomes the shared instance.
void Maze::awake() {
  switch (GameHelper::currentScene) {
    case GameHelper::GameScene::GridGame:
      mazeType = MazeType::Grid;
      break;
    case GameHelper::GameScene::HexGame:
      mazeType = MazeType::Hex;
      break;
    case GameHelper::GameScene::CircularGame:
      mazeType = MazeType::Circular;
      break;
    default:
      break;
  }
  instance = this;
}

void Maze::onDestroy() {
  cacheCellScript.clear();
  allCellScripts.clear();
  boardCells.clear();
  // A newer Maze may already have taken over the instance; clearing it regardless would cut that
  // one off.
  if (instance == this) instance = nullptr;
}

void Maze::InitCellProgress() {
  for (CellScript* c : boardCells) c->InitProgress();
}

void Maze::ChangeLineColor() {
  for (CellScript* c : boardCells) c->ChangeLineColor();
}

void Maze::Prepare() {
  allCellScripts = boardCells;
  BuildIndex();
}

void Maze::BuildIndex() {
  indexUsable_ = false;
  // The list's address and length are remembered so that GetCellByXY can notice a list that was
  // reallocated or resized. Swapping a cell in place changes neither, so after that BuildIndex has
  // to be called again.
  indexedData_ = allCellScripts.data();
  indexedSize_ = allCellScripts.size();
  index_ = MazeModel();
  if (allCellScripts.empty()) return;
  const CellKind kind = allCellScripts.front()->kind();
  for (const CellScript* c : allCellScripts)
    if (c->kind() != kind) return;  // mixed boards are scanned
  index_ = ModelOf(allCellScripts, rows);
  indexUsable_ = true;
}

CellScript* Maze::GetCellByXY(int x, float y) const {
  if (indexUsable_ && indexedData_ == allCellScripts.data() &&
      indexedSize_ == allCellScripts.size()) {
    // Find's result is used as a position in allCellScripts, which works because ModelOf adds its
    // cells in list order.
    const int at = index_.Find(x, y);
    return at < 0 ? nullptr : allCellScripts[static_cast<size_t>(at)];
  }
  for (CellScript* c : allCellScripts) {
    switch (c->kind()) {
      case CellKind::Grid:
        if (c->x == x && static_cast<float>(c->y) == y) return c;
        break;
      case CellKind::Hex:
        // The fraction of y is dropped here, so 2.7 finds row 2, while a grid cell needs an exact
        // match.
        if (c->x == x && c->y == static_cast<int>(y)) return c;
        break;
      case CellKind::Circular:
        if (c->radius == x && std::fabs(c->angle - y) < 0.0001f) return c;
        break;
    }
  }
  return nullptr;
}

// The result is a copy: walls opened later do not reach it. The first cell alone decides the kind,
// and an empty list gives a Grid model.
MazeModel Maze::ModelOf(const std::vector<CellScript*>& cells, int rows) {
  std::vector<ModelCell> plain;
  plain.reserve(cells.size());
  for (const CellScript* c : cells) {
    ModelCell m;
    m.x = c->x;
    m.y = c->y;
    m.radius = c->radius;
    m.angle = c->angle;
    m.thetaUnit = c->thetaUnit;
    m.radiusUnit = c->radiusUnit;
    m.position = c->position;
    m.preCollapseWallT = c->preCollapseWallT;
    for (int w = 0; w < kWallCount; ++w)
      if (c->IsWallOpen(static_cast<Wall>(w))) m.SetOpen(static_cast<Wall>(w), true);
    plain.push_back(m);
  }
  MazeType kind = MazeType::Grid;
  if (!cells.empty() && cells.front()->kind() == CellKind::Hex) kind = MazeType::Hex;
  if (!cells.empty() && cells.front()->kind() == CellKind::Circular) kind = MazeType::Circular;
  return MazeModel(kind, rows, std::move(plain));
}

bm::Vec2f Maze::GetCellCenter(const CellScript& c) {
  return MazeGeometry::CellCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
}
bm::Vec2f Maze::GetCellLeftCenter(const CellScript& c) {
  return MazeGeometry::CellLeftCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
}
bm::Vec2f Maze::GetCellRightCenter(const CellScript& c) {
  return MazeGeometry::CellRightCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
}
bm::Vec2f Maze::GetCellMoveCenter(const CellScript& c) {
  return MazeGeometry::CellMoveCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
}
bm::Vec2f Maze::GetCellMoveLeftCenter(const CellScript& c) {
  return MazeGeometry::CellMoveLeftCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
}
bm::Vec2f Maze::GetCellMoveRightCenter(const CellScript& c) {
  return MazeGeometry::CellMoveRightCenter(c.radius, c.angle, c.thetaUnit, c.radiusUnit);
}

std::vector<bm::Vec2f> Maze::FillOutline(const CellScript& c) {
  float inner = c.radiusUnit * static_cast<float>(c.radius - 1);
  // One segment per 5 degrees, at least 2: a sector of 30 degrees gets 6.
  int segments = std::max(2, static_cast<int>(std::ceil(c.thetaUnit / 5.0f)));
  return MazeGeometry::AnnularSectorOutline(inner, inner + c.radiusUnit, c.thetaUnit, segments);
}

MazeGeometry::Placement Maze::FillPlacement(const CellScript& c) {
  float inner = c.radiusUnit * static_cast<float>(c.radius - 1);
  // Puts the outline's origin on the inner arc at the cell's starting angle. Board angles grow
  // clockwise, so the turn is negative.
  return MazeGeometry::Placement{bm::PolarPoint(inner, c.angle), -c.angle, {1, 1}};
}

bool Maze::IsBranchPoint(int radius) {
  return instance && instance->IsBranchRing(radius);
}

int Maze::FindByPos(const std::vector<CellScript*>& list, bm::Vec2f p, bool removing) const {
  switch (mazeType) {
    case MazeType::Grid:
      for (size_t i = 0; i < list.size(); ++i) {
        bm::Vec2f q = list[i]->position;
        if (std::fabs(q.x - p.x) < 0.001f && std::fabs(q.y - p.y) < 0.001f)
          return static_cast<int>(i);
      }
      return -1;
    case MazeType::Hex: {
      // Removing reaches a little further than looking. The first cell within the limit wins, not
      // the nearest, so list order matters where two cells are in reach.
      double limit = removing ? 0.75 : 0.67;
      for (size_t i = 0; i < list.size(); ++i) {
        double dx = double(list[i]->position.x) - p.x, dy = double(list[i]->position.y) - p.y;
        if (std::sqrt(dx * dx + dy * dy) <= limit) return static_cast<int>(i);
      }
      return -1;
    }
    case MazeType::Circular:
      if (!removing) {
        // The nearest centre wins with no test that p lies inside the cell, so a point well off
        // the board still finds one as long as a centre is closer than 9999.
        float best = 9999.0f;
        int found = -1;
        for (size_t i = 0; i < list.size(); ++i) {
          float d = bm::Length(GetCellCenter(*list[i]) - p);
          if (d < best) {
            best = d;
            found = static_cast<int>(i);
          }
        }
        return found;
      }
      for (size_t i = 0; i < list.size(); ++i) {
        const CellScript& c = *list[i];
        // Two tests must both pass: p is within ref of the cell's centre, left or right point, and
        // inside its outline. The distance test comes first and spares building an outline for
        // cells far away.
        float ref = MazeGeometry::GetReferenceDist(c.radius);
        bool near = bm::Length(GetCellCenter(c) - p) < ref ||
                    bm::Length(GetCellLeftCenter(c) - p) < ref ||
                    bm::Length(GetCellRightCenter(c) - p) < ref;
        if (near && ContainsPoint(FillOutline(c), p, FillPlacement(c))) return static_cast<int>(i);
      }
      return -1;
  }
  return -1;
}

// Leaves the cache as it is, so asking again gives the same cell.
CellScript* Maze::GetOnlyCellByPos(bm::Vec2f p) const {
  int i = FindByPos(cacheCellScript, p, false);
  return i < 0 ? nullptr : cacheCellScript[static_cast<size_t>(i)];
}

CellScript* Maze::GetCellByPos(bm::Vec2f p) {
  int i = FindByPos(cacheCellScript, p, true);
  if (i < 0) return nullptr;
  CellScript* c = cacheCellScript[static_cast<size_t>(i)];
  // Each cached entry is handed out once; a second call at the same point returns another cell in
  // reach or null. erase keeps the order of the rest, which the first-match searches depend on.
  cacheCellScript.erase(cacheCellScript.begin() + i);
  return c;
}
