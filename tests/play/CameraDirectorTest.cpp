// Where the board camera looks: the whole board in the part of the screen
// the bars leave free, fitted again on every new screen size, and a token,
// target and arrows that stay readable however far out the view is.
#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/SpriteRenderer.h"
#include "play/CameraDirector.h"
#include "play/gestures/GestureController.h"
#include "play/gestures/MinimapCard.h"
#include "player/TokenFactory.h"

using engine::Rect;
using engine::Vec2;

namespace {

struct CameraDirectorTest : playtest::PlayFixture {
  CameraDirector& director() { return gc()->cameraDirector; }
  engine::Camera& cam() { return *gc()->mainCamera; }
  float ppu() { return static_cast<float>(eng.screen().height) / (2 * cam().orthographicSize); }
  float canvasUnit() {
    return static_cast<float>(eng.screen().height) / engine::Canvas::MAX_HEIGHT;
  }

  void open(MazeKind kind, int idx, int w = 1080, int h = 2340) {
    eng.screen().width = w;
    eng.screen().height = h;
    ASSERT_GT(start(kind, idx), 0);
    frames(3);
  }
  void leave() {
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise(
        {pEventBus::ScreenEvent::Mode::StageSelectFromMazeGame});
    frames(2);
  }
  Rect onScreen(const engine::Bounds2& b) {
    return Rect::fromMinMax(cam().worldToScreenPoint({b.minX, b.minY}),
                            cam().worldToScreenPoint({b.maxX, b.maxY}));
  }
  Vec2 onScreen(engine::GameObject* go) {
    return cam().worldToScreenPoint(go->transform().position().xy());
  }
  // The width on screen of a picture or shape of `go`, `width` world units
  // across in its own frame.
  float pixelsAcross(engine::GameObject* go, float width) {
    return width * go->transform().worldMatrix().transformVector({1, 0}).length() * ppu();
  }
};

// Whether `inner` lies in `outer`, give or take a pixel.
::testing::AssertionResult Within(const Rect& inner, const Rect& outer) {
  if (inner.x >= outer.x - 1 && inner.y >= outer.y - 1 &&
      inner.x + inner.width <= outer.x + outer.width + 1 &&
      inner.y + inner.height <= outer.y + outer.height + 1)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << inner.x << "," << inner.y << " " << inner.width << "x" << inner.height
         << ") is not within (" << outer.x << "," << outer.y << " " << outer.width << "x"
         << outer.height << ")";
}

}  // namespace

TEST_F(CameraDirectorTest, TheFitShowsTheBoardAsLargeAsTheAreaHoldsCentredInIt) {
  struct Case {
    engine::Bounds2 board;
    Rect area;
    Vec2 screen;
  };
  auto box = [](float x0, float y0, float x1, float y1) {
    engine::Bounds2 b;
    b.add(x0, y0);
    b.add(x1, y1);
    return b;
  };
  for (const Case& c : {
           Case{box(-2, -2.5f, 2, 2.5f), {30, 300, 1020, 1500}, {1080, 2340}},  // held by the width
           Case{box(-10, -16, 10, 16), {30, 300, 1020, 1500}, {1080, 2340}},    // by the height
           Case{box(1, 3, 9, 4), {0, 0, 1080, 2340}, {1080, 2340}},             // off the origin
           Case{box(-5, -5, 5, 5), {400, 60, 1300, 900}, {2340, 1080}},  // a landscape screen
       }) {
    const CameraDirector::View v = CameraDirector::FitView(c.board, c.area, c.screen);
    ASSERT_GT(v.size, 0);
    const float ppu = c.screen.y / (2 * v.size);
    auto toScreen = [&](Vec2 w) { return c.screen * 0.5f + (w - v.centre) * ppu; };
    const Rect shown = Rect::fromMinMax(toScreen({c.board.minX, c.board.minY}),
                                        toScreen({c.board.maxX, c.board.maxY}));
    EXPECT_TRUE(Within(shown, c.area));
    // As large as it goes: it meets the area's edges one way or the other.
    EXPECT_TRUE(std::abs(shown.width - c.area.width) < 0.01f ||
                std::abs(shown.height - c.area.height) < 0.01f);
    EXPECT_NEAR(shown.center().x, c.area.center().x, 0.01f);
    EXPECT_NEAR(shown.center().y, c.area.center().y, 0.01f);
  }
}

TEST_F(CameraDirectorTest, AtStartTheWholeBoardTheTokenAndTheTargetAreClearOfTheBars) {
  struct Case {
    MazeKind kind;
    int idx;
    int w, h;
  };
  for (const Case& c :
       {Case{MazeKind::Grid, 189, 1080, 2340}, Case{MazeKind::Hex, 179, 1080, 2340},
        Case{MazeKind::Circular, 149, 1080, 2340}, Case{MazeKind::Grid, 0, 1080, 2340},
        Case{MazeKind::Grid, 189, 1080, 1728}, Case{MazeKind::Circular, 149, 1080, 1728},
        Case{MazeKind::Hex, 179, 2340, 1080}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " level " << c.idx + 1 << " on "
                                    << c.w << "x" << c.h);
    open(c.kind, c.idx, c.w, c.h);
    CameraDirector& d = director();
    const Rect open = d.OpenArea();
    // The free part lies between every bar...
    for (engine::RectTransform* bar : d.topBars) {
      Rect r;
      ASSERT_TRUE(bar->screenRect(r));
      EXPECT_LE(open.y + open.height, r.y + 0.01f) << bar->gameObject()->name();
    }
    for (engine::RectTransform* bar : d.bottomBars) {
      Rect r;
      ASSERT_TRUE(bar->screenRect(r));
      EXPECT_GE(open.y, r.y + r.height - 0.01f) << bar->gameObject()->name();
    }
    ASSERT_GT(open.height, 0.4f * static_cast<float>(c.h));
    // ...and the board, drawn whole, inside it with the margin all round.
    const Rect fit = d.FitArea();
    EXPECT_NEAR(fit.x - open.x, CameraDirector::kMargin * canvasUnit(), 0.01f);
    const Rect board = onScreen(CameraDirector::BoardBounds(*gc()->maze));
    EXPECT_TRUE(Within(board, fit));
    EXPECT_NEAR(board.center().x, fit.center().x, 1.0f);
    EXPECT_NEAR(board.center().y, fit.center().y, 1.0f);
    EXPECT_TRUE(fit.contains(onScreen(player()->gameObject())));
    EXPECT_TRUE(fit.contains(onScreen(gc()->target)));
    EXPECT_FLOAT_EQ(cam().orthographicSize, gc()->gestureController->defaultCameraSize());
    leave();
  }
}

TEST_F(CameraDirectorTest, TheTokenTheTargetAndTheArrowsNeverShowSmallerThanTheirLeast) {
  for (MazeKind kind : {MazeKind::Circular, MazeKind::Hex, MazeKind::Grid}) {
    for (int idx : {149, 0}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " level " << idx + 1);
      open(kind, idx);
      Player* p = player();
      auto* body = p->body->getComponent<engine::SpriteRenderer>();
      auto* mark = gc()->target->getComponent<engine::SpriteRenderer>();
      const float least = CameraDirector::kMinTokenSize * canvasUnit();
      const float leastArrow = CameraDirector::kMinArrowSize * canvasUnit();
      auto arrowPixels = [&] {
        return pixelsAcross(p->top, TokenFactory::kArrowWidth) * TokenFactory::kArrowScale /
               p->top->transform().localScale().x;  // at the arrow's smallest pulse
      };
      for (float zoom : {1.0f, 0.1f}) {
        cam().orthographicSize = zoom * gc()->gestureController->defaultCameraSize();
        frames(1);
        EXPECT_GE(pixelsAcross(p->body, body->size.x), least - 0.5f) << zoom;
        EXPECT_GE(pixelsAcross(gc()->target, mark->size.x), least - 0.5f) << zoom;
        EXPECT_GE(arrowPixels(), leastArrow - 0.5f) << zoom;
      }
      // Near, the token is its own size again (its cell is large enough).
      if (idx == 0) {
        EXPECT_FLOAT_EQ(p->transform().localScale().x, 1.0f);
      }
      leave();
      // A board that goes gives the token its own size back.
      EXPECT_FLOAT_EQ(p->transform().localScale().x, 1.0f);
    }
  }
  // On a far-out board the token stands larger than it is drawn for its cell.
  open(MazeKind::Circular, 149);
  EXPECT_GT(director().tokenBoost(), 1.5f);
}

TEST_F(CameraDirectorTest, EveryNewScreenSizeFitsTheViewAgain) {
  open(MazeKind::Grid, 189);
  struct Size {
    int w, h;
  };
  // Turned to landscape and back, and the widest and tallest phone shapes.
  for (const Size& s : {Size{2340, 1080}, Size{1080, 2340}, Size{1080, 1728}, Size{1200, 1200}}) {
    SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
    eng.screen().width = s.w;
    eng.screen().height = s.h;
    frames(1);
    const CameraDirector::View home = director().home();
    EXPECT_NEAR(cam().orthographicSize, home.size, 1e-5f);
    EXPECT_NEAR((cam().transform().position().xy() - home.centre).length(), 0, 1e-5f);
    EXPECT_FLOAT_EQ(gc()->gestureController->defaultCameraSize(), home.size);
    EXPECT_TRUE(Within(onScreen(director().boardBounds()), director().FitArea()));
  }
  // A zoomed view keeps its zoom and what it showed in the middle of the free part.
  const float def = gc()->gestureController->defaultCameraSize();
  cam().orthographicSize = 0.4f * def;
  const Rect before = director().FitArea();
  const Vec2 middle = cam().screenToWorldPoint(before.center());
  eng.screen().width = 540;  // so narrow that the width holds the board
  eng.screen().height = 2340;
  frames(1);
  const float fitted = gc()->gestureController->defaultCameraSize();
  EXPECT_NE(fitted, def);
  EXPECT_NEAR(cam().orthographicSize / fitted, 0.4f, 1e-4f);
  const Vec2 now = cam().worldToScreenPoint(middle);
  EXPECT_NEAR(now.x, director().FitArea().center().x, 0.5f);
  EXPECT_NEAR(now.y, director().FitArea().center().y, 0.5f);
}

TEST_F(CameraDirectorTest, ARefitDuringTheReturnAfterAClearEndsOnTheNewView) {
  open(MazeKind::Grid, 20);
  const float def = gc()->gestureController->defaultCameraSize();
  cam().orthographicSize = 0.1f * def;  // a one-second return
  bool done = false;
  director().ReturnHome(1.0f, [&] { done = true; });
  frames(20);
  eng.screen().height = 1728;
  frames(50);
  EXPECT_TRUE(done);
  EXPECT_NEAR(cam().orthographicSize, director().home().size, 1e-5f);
  EXPECT_NEAR((cam().transform().position().xy() - director().home().centre).length(), 0, 1e-5f);
}

TEST_F(CameraDirectorTest, TheOverviewMovesOffTheTokenAndTheTarget) {
  open(MazeKind::Grid, 39);
  GestureController* g = gc()->gestureController;
  // Zoomed in with the token right under the overview's usual corner.
  cam().orthographicSize = 0.5f * g->defaultCameraSize();
  gc()->minimapCamera->gameObject()->setActive(true);
  frames(2);
  const Rect corner = g->MinimapRectAt(0);
  ASSERT_GT(corner.width, 0);
  const Vec2 token = player()->transform().position().xy();
  const Vec2 shift = (cam().screenToWorldPoint(corner.center()) - token);
  const engine::Vec3 at = cam().transform().position();
  cam().transform().setPosition({at.x - shift.x, at.y - shift.y, at.z});
  ASSERT_TRUE(corner.contains(onScreen(player()->gameObject())));
  frames(2);
  EXPECT_NE(g->minimapCorner(), 0);
  const Rect now = g->MinimapRectAt(g->minimapCorner());
  EXPECT_FALSE(now.contains(onScreen(player()->gameObject())));
  EXPECT_FALSE(now.contains(onScreen(gc()->target)));
  // Drawn where it says: its camera looks at the board from there.
  const Vec2 centre = gc()->minimapCamera->worldToScreenPoint(
      {(director().boardBounds().minX + director().boardBounds().maxX) / 2,
       (director().boardBounds().minY + director().boardBounds().maxY) / 2});
  EXPECT_TRUE(now.contains(centre));
}
