#include "board/BoardBuilder.h"

#include <memory>

#include "board/BoardModel.h"
#include "board/CellFillRenderer.h"
#include "board/MazeWallRenderer.h"
#include "board/TweenFillAnimator.h"
#include "data/GameHelper.h"
#include "engine/GameObject.h"

namespace {

const char* WallName(Wall w) {
    switch (w) {
        case Wall::L: return "wallL";
        case Wall::R: return "wallR";
        case Wall::T: return "wallT";
        case Wall::B: return "wallB";
        case Wall::TL: return "wallTL";
        case Wall::TR: return "wallTR";
        case Wall::BL: return "wallBL";
        case Wall::BR: return "wallBR";
    }
    return "wall";
}

template <class T>
CellScript* AddCell(engine::GameObject* go) {
    return go->addComponent<T>();
}

}  // namespace

Maze* BoardBuilder::maze() const { return mazeParent ? mazeParent->getComponent<Maze>() : nullptr; }

void BoardBuilder::PrepareBoard(MazeType type) {
    if (!mazeParent || mazeParent->isDestroyed()) {
        mazeParent = engine::GameObject::create("Maze", boardHolder);
        Maze* m = mazeParent->addComponent<Maze>();
        m->mazeType = type;
        auto* walls = mazeParent->addComponent<MazeWallRenderer>();
        walls->maze = m;
        walls->sortingOrder = kWallOrder;
        Maze::instance = m;
        if (onBoardCreated) onBoardCreated(m);
    } else {
        for (const auto& child : mazeParent->children()) child->destroy();
    }
    Maze* m = maze();
    m->mazeType = type;
    m->boardCells.clear();
    m->allCellScripts.clear();
    m->cacheCellScript.clear();
}

void BoardBuilder::MakeCells(const BoardSpec& spec, float cellSize) {
    Maze* m = maze();
    cellSize_ = cellSize;
    if (auto* walls = mazeParent->getComponent<MazeWallRenderer>()) {
        walls->cellSize = cellSize;
        walls->MarkDirty();
    }
    m->boardCells.reserve(spec.cells.size());
    for (const CellSpec& s : spec.cells) {
        engine::GameObject* go = engine::GameObject::create(s.name, mazeParent);
        go->transform().setLocalPosition({s.position.x, s.position.y, 0});
        go->transform().setLocalRotation(s.rotationDeg);
        CellScript* c = nullptr;
        switch (s.kind) {
            case CellKind::Grid: c = AddCell<GridCellScript>(go); break;
            case CellKind::Hex: c = AddCell<HexCellScript>(go); break;
            case CellKind::Circular: c = AddCell<CircularCellScript>(go); break;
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
        const Wall* walls = s.kind == CellKind::Hex ? kHex : kGrid;
        int n = s.kind == CellKind::Hex ? 6 : 4;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* w = engine::GameObject::create(WallName(walls[i]), go);
            c->wallObjects[static_cast<size_t>(walls[i])] = w;
            if (s.Open(walls[i])) c->SetWallOpen(walls[i], true);
        }
        c->paintArea = engine::GameObject::create("paintArea", go);
        auto* fill = c->paintArea->addComponent<CellFillRenderer>();
        fill->cell = c;
        fill->cellSize = cellSize_;
        fill->sortingOrder = kFillOrder;
        c->animator = &TweenFillAnimator::Shared();
        c->OnCreated();
        m->boardCells.push_back(c);
    }
}

void BoardBuilder::ShowPicture(const std::string& material, const std::string& pictureBase) {
    mazePictureName = pictureBase + std::to_string(GameHelper::currentGameIdx);
    if (onShowPicture) onShowPicture(material, mazePictureName);
}
