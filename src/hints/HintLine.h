#pragma once
// The hint line: a stretch of the solution route ahead of the token, drawn
// as a gold polyline in world coordinates. Its points come from the route
// (InitLine, AddLine, Simplify); ShowHint picks the stretch to draw.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "hints/HintBoardView.h"
#include "hints/HintPoint.h"
#include "hints/HintPointBuilder.h"

using HintColor = engine::Color;

// What the line drawing shows: the points and its looks.
struct HintLineShape {
  std::vector<HintPoint> positions;
  HintColor startColor;
  HintColor endColor;
  float width = 0.25f;
  int cornerVertices = 10;
  int capVertices = 10;
};

class HintLine : public engine::Component {
 public:
  // 254, 192, 9, fully opaque.
  static constexpr HintColor kShownColor{0.99607843f, 0.7529412f, 0.03529412f, 1.0f};
  static constexpr HintColor kHiddenColor{0.99607843f, 0.7529412f, 0.03529412f, 0.0f};

  // A new object `name` under `parent` with a line drawing and a hint line,
  // drawn at `sortingOrder` (12: over the walls, under the target and the
  // token).
  // Drawn over the walls (10) and under the target (15) and the token (20).
  static constexpr int kOrder = 12;
  static HintLine* CreateObject(engine::GameObject* parent, int sortingOrder = kOrder,
                                const std::string& name = "HintLine");

  // The looks of each board kind: 0.25 wide with 10 and 10 round vertices
  // on rectangular and hexagonal boards, 0.1 with 5 and 5 on circular ones.
  void SetLooksFor(HintBoardKind kind) {
    if (kind == HintBoardKind::Circular) {
      SetLooks(0.1f, 5, 5);
    } else {
      SetLooks(0.25f, 10, 10);
    }
  }

  bool waitingShowHint = false;
  HintPoint startPos;
  std::vector<HintPoint> allHints;

  // Where the line looks cells up (the current board) and where diagnostic
  // lines go. Set by the owner.
  HintBoardView* board = nullptr;
  std::function<void(const std::string&)> log;

  // Begin a new route at `start`, coloured `color` (one point on the line).
  void InitLine(const HintPoint& start, const HintColor& color);
  // Append a raw route point.
  void AddLine(const HintPoint& end);
  // Make allHints from the raw points for the board kind.
  void Simplify(HintBoardKind mazeType);
  void SetColors(const HintColor& color);
  // Show the hint for a token at playerPos, or ask for a fresh route.
  void ShowHint(const HintPoint& playerPos);
  // Raises GameEvent RefreshHints: the token takes the next route it gets.
  void RefreshHints();
  // Transparent, no points.
  void Clear();
  void SetLooks(float width, int cornerVertices, int capVertices);

  const HintLineShape& shape() const { return shape_; }
  bool IsShown() const { return shape_.startColor.a > 0.0f && !shape_.positions.empty(); }
  const std::vector<HintPoint>& originHints() const { return _originHints; }

 private:
  // Hands the shape to the object's line drawing, if it has one.
  void Sync();
  void Log(const std::string& s) const {
    if (log) log(s);
  }

  std::vector<HintPoint> _originHints;
  HintLineShape shape_;
};
