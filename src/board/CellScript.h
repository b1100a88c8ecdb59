#pragma once
// One square, hexagon or ring sector of the board: its coordinates, its walls
// and the inputs of its fill (colour, progress, direction of growth and, on
// circular cells, the previous direction of travel).
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "board/BoardMath.h"
#include "board/Easing.h"
#include "board/MazeModel.h"
#include "board/Swipe.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

enum class CellKind { Grid, Hex, Circular };

struct FillColor {
  float r = 1, g = 1, b = 1, a = 1;
};

// The values the fill is drawn from; every cell has its own.
struct CellFill {
  FillColor color;        // _Color
  float progress = 0.0f;  // _Progress, 0 .. 1
  int direction = 0;      // _Direction code
  int prevDirection = 0;  // _PrevDirection code (circular cells)
  bool areaOn = false;    // the fill area is switched on
};

class CellScript;

// Runs the fill animations. Without one, an animation jumps to its end at
// once (enough for rule tests); the board installs a tweening one.
class FillAnimator {
 public:
  virtual ~FillAnimator() = default;
  // Animate cell.fill.progress from its value when the animation begins to
  // `to`; when `switchOffAtEnd`, switch the fill area off at the end.
  virtual void Animate(CellScript& cell, float to, float duration, float delay, Easing easing,
                       bool switchOffAtEnd) = 0;
};

// The cell component: the cell of the board model with its scene parts. On a
// built board its walls are also child objects of the cell, switched off
// where the wall is open; a cell made without objects, for rule tests, has
// only the flags.
class CellScript : public engine::Component {
 public:
  explicit CellScript(CellKind kind) : kind_(kind) {}
  ~CellScript() override = default;

  CellKind kind() const { return kind_; }

  int x = 0;
  int y = 0;
  int radius = 0;
  float radiusUnit = 0.0f;
  float angle = 0.0f;
  float thetaUnit = 0.0f;
  Swipe direction = Swipe::None;
  bool isFirstCell = false;
  bool isTarget = false;
  bool preCollapseWallT = false;
  int passThroughCount = 0;

  // Where the cell sits on the board (board space; the board is at the origin).
  bm::Vec2f position{};

  // The walls are data; a built cell's wall objects follow them (an open
  // wall's object is switched off).
  bool IsWallOpen(Wall w) const { return !wallOn_[static_cast<size_t>(w)]; }
  void SetWallOpen(Wall w, bool open);
  // Counts every change of any cell's walls, so a board model made from the
  // cells knows when it is out of date.
  static inline std::uint64_t wallChanges = 0;
  // The wall objects of a built cell (null where the kind has no such wall).
  std::array<engine::GameObject*, kWallCount> wallObjects{};
  // The fill area object of a built cell.
  engine::GameObject* paintArea = nullptr;

  CellFill fill;
  FillAnimator* animator = nullptr;

  // The colour every started or recoloured fill takes.
  static std::function<FillColor()> lineColorSource;

  void OnCreated();  // fill area off, current line colour, progress 0
  void PassThrough(Swipe dir, float duration, float delay, Easing easing, bool goAhead,
                   float fillAmount) {
    PassThrough(dir, dir, duration, delay, easing, goAhead, fillAmount);
  }
  void PassThrough(Swipe prevDir, Swipe dir, float duration, float delay, Easing easing,
                   bool goAhead, float fillAmount);
  bool IsFill() const { return fill.progress > 0.00001f; }
  void ChangeLineColor();
  void SetFillAreaOn(bool on);
  void InitProgress() { fill.progress = 0.0f; }

  bool Equals(const CellScript* p) const;
  std::string ToString() const;

  // Fill direction codes of this kind; -1 where the move has none.
  int ForwardCode(Swipe s) const;
  int RetractCode(Swipe s) const;

 protected:
  CellKind kind_;
  std::array<bool, kWallCount> wallOn_{true, true, true, true, true, true, true, true};
};

class GridCellScript : public CellScript {
 public:
  GridCellScript() : CellScript(CellKind::Grid) {}
};
class HexCellScript : public CellScript {
 public:
  HexCellScript() : CellScript(CellKind::Hex) {}
};
class CircularCellScript : public CellScript {
 public:
  CircularCellScript() : CellScript(CellKind::Circular) {}
};
