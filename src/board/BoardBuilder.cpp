/*
 * Builds the scene objects of a board from a finished layout and shows the level's picture behind
 * them. PrepareBoard has to run before MakeCells: it makes or empties the board object and its
 * registry, which MakeCells then fills in plan order. ShowPicture reads the picture's size in
 * world units, and FitPicture uses that size whenever the picture is rasterised again for another
 * scale.
 */
#include "board/BoardBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

#include "board/BoardLook.h"
#include "board/BoardModel.h"
#include "board/CellFillRenderer.h"
#include "board/MazeWallRenderer.h"
#include "board/TweenFillAnimator.h"
#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/services/Resources.h"

namespace {

const char* WallName(Wall w) {
  switch (w) {
    case Wall::L:
      return "wallL";
    case Wall::R:
      return "wallR";
    case Wall::T:
      return "wallT";
    case Wall::B:
      return "wallB";
    case Wall::TL:
      return "wallTL";
    case Wall::TR:
      return "wallTR";
    case Wall::BL:
      return "wallBL";
    case Wall::BR:
      return "wallBR";
  }
  return "wall";
}

template <class T>
CellScript* AddCell(engine::GameObject* go) {
  // Returns the new component as its base class, so the three cell kinds can share the set-up code
  // in MakeCells.
  return go->addComponent<T>();
}

}  // namespace

Maze* BoardBuilder::maze() const {
  return mazeParent ? mazeParent->getComponent<Maze>() : nullptr;
}

void BoardBuilder::PrepareBoard(MazeType type) {
  // The board object outlives a single level. Later builds destroy its children but keep the
  // object and its Maze, so pointers handed out through onBoardCreated stay good from level to
  // level.
  if (!mazeParent || mazeParent->isDestroyed()) {
    mazeParent = engine::GameObject::create("Maze", boardHolder);
    Maze* m = mazeParent->addComponent<Maze>();
    m->mazeType = type;
    auto* walls = mazeParent->addComponent<MazeWallRenderer>();
    walls->maze = m;
    walls->sortingOrder = kWallOrder;
    Maze::instance = m;
    // Called after the kind and Maze::instance are set, but before there are any cells.
    if (onBoardCreated) onBoardCreated(m);
  } else {
    for (const auto& child : mazeParent->children()) child->destroy();
  }
  Maze* m = maze();
  m->mazeType = type;
  // The registry points at cells of the previous board, which have just been destroyed. It must be
  // empty before MakeCells appends the new ones.
  m->boardCells.clear();
  m->allCellScripts.clear();
  m->cacheCellScript.clear();
}

void BoardBuilder::MakeCells(const BoardPlan& plan, float cellSize) {
  Maze* m = maze();
  cellSize_ = cellSize;
  if (auto* walls = mazeParent->getComponent<MazeWallRenderer>()) {
    walls->cellSize = cellSize;
    walls->MarkDirty();
  }
  m->boardCells.reserve(plan.cells.size());
  for (const CellPlan& s : plan.cells) {
    engine::GameObject* go = engine::GameObject::create(s.name, mazeParent);
    go->transform().setLocalPosition({s.position.x, s.position.y, 0});
    go->transform().setLocalRotation(s.rotationDeg);
    CellScript* c = nullptr;
    switch (s.kind) {
      case CellKind::Grid:
        c = AddCell<GridCellScript>(go);
        break;
      case CellKind::Hex:
        c = AddCell<HexCellScript>(go);
        break;
      case CellKind::Circular:
        c = AddCell<CircularCellScript>(go);
        break;
    }
    c->x = s.x;
    c->y = s.y;
    c->radius = s.radius;
    c->radiusUnit = s.radiusUnit;
    c->angle = s.angle;
    c->thetaUnit = s.thetaUnit;
    c->position = s.position;
    c->preCollapseWallT = s.preCollapseWallT;
    static constexpr Wall kGrid[] = {Wall::L, Wall::R, Wall::T, Wall::B};
    static constexpr Wall kHex[] = {Wall::L, Wall::R, Wall::TL, Wall::TR, Wall::BL, Wall::BR};
    // Circular cells share the four sides of the rectangular ones: L and R along the ring, T
    // outwards, B inwards.
    const Wall* walls = s.kind == CellKind::Hex ? kHex : kGrid;
    int n = s.kind == CellKind::Hex ? 6 : 4;
    for (int i = 0; i < n; ++i) {
      engine::GameObject* w = engine::GameObject::create(WallName(walls[i]), go);
      // The slot is the Wall's own value, not i, so the sides this kind of cell lacks keep their
      // slots untouched.
      c->wallObjects[static_cast<size_t>(walls[i])] = w;
      if (s.Open(walls[i])) c->SetWallOpen(walls[i], true);
    }
    c->paintArea = engine::GameObject::create("paintArea", go);
    auto* fill = c->paintArea->addComponent<CellFillRenderer>();
    fill->cell = c;
    fill->cellSize = cellSize_;
    fill->sortingOrder = kFillOrder;
    c->animator = &TweenFillAnimator::Shared();
    // Comes after the fields, walls, fill area and animator are set, so that OnCreated finds the
    // cell complete.
    c->OnCreated();
    m->boardCells.push_back(c);
  }
}

namespace {
// The view box of a board picture: "viewBox=\"x y w h\"".
bool ViewBoxSize(const std::string& path, engine::Vec2& size) {
  // Only the head of the file is needed.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Reads at most 511 bytes. A viewBox that starts further into the file counts as missing.
  char head[512] = {};
  in.read(head, sizeof head - 1);
  std::string text(head, static_cast<size_t>(in.gcount()));
  size_t at = text.find("viewBox=\"");
  if (at == std::string::npos) return false;
  float x, y, w, h;
  // The 9 skips the text up to and including the opening quote. 'viewBox="0 0 7 5"' gives a size
  // of 7 by 5; the numbers must be separated by spaces, as a comma stops the scan.
  if (std::sscanf(text.c_str() + at + 9, "%f %f %f %f", &x, &y, &w, &h) != 4) return false;
  size = {w, h};
  return w > 0 && h > 0;
}
}  // namespace

void BoardBuilder::ShowPicture(const std::string& pictureBase) {
  mazePictureName = pictureBase + std::to_string(GameHelper::currentGameIdx);
  // Tint and opacity are set on an element made here; one supplied from outside keeps its own.
  if (!mazeSVG || mazeSVG->isDestroyed()) {
    mazeSVG = engine::GameObject::create("mazeSVG", boardHolder);
    auto* sr = mazeSVG->addComponent<engine::SpriteRenderer>();
    sr->sortingOrder = kPictureOrder;
    sr->color = BoardLook::kWall;
    sr->opacity = 0.35f;
  }
  auto* sr = mazeSVG->getComponent<engine::SpriteRenderer>();
  if (!sr) return;
  sr->releasesPicture = true;  // each level has its own picture
  // Made at the size it is drawn (up to the glow's pixels per unit): a big
  // board at 64 pixels per unit is megabytes more than the screen shows.
  sr->rasterAtDrawnSize = true;
  std::string path = engine::Resources::pathOf(mazePictureName, "svg");
  // Reset first, so that a file that cannot be opened leaves the size at zero and a later
  // FitPicture returns without asking for a picture.
  mazePictureSize = {};
  if (!ViewBoxSize(path, mazePictureSize)) {
    // A missing picture leaves the element empty; the cells are still built.
    sr->clearPicture();
    return;
  }
  sr->size = mazePictureSize;
  sr->pivot = {0.5f, 0.5f};
  FitPicture(kGlowPixelsPerUnit);
}

void BoardBuilder::FitPicture(float pixelsPerUnit) {
  if (!mazeSVG || mazePictureSize.x <= 0) return;
  auto* sr = mazeSVG->getComponent<engine::SpriteRenderer>();
  if (!sr) return;
  // Its strokes are a little wider than the drawn walls: a soft rim around them.
  int w = std::max(1, static_cast<int>(std::lround(mazePictureSize.x * pixelsPerUnit)));
  // A picture 7 units wide at 64 pixels per unit is rasterised 448 pixels wide. The lower limit of
  // 1 keeps a tiny scale from asking for an empty image.
  int h = std::max(1, static_cast<int>(std::lround(mazePictureSize.y * pixelsPerUnit)));
  sr->setPicture(engine::Resources::pathOf(mazePictureName, "svg"), w, h);
}
