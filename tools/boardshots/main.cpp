// Headless pictures of the three boards: a level of each kind played along
// its route by real swipes, captured in the middle of a run and after a walk
// back. Usage: trailmaze-boardshots OUT_DIR [level]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <type_traits>

#include "board/CarvedLevel.h"
#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderPass.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/Resources.h"
#include "player/AutoRoute.h"
#include "player/Player.h"
#include "player/SwipeDetector.h"
#include "player/SwipeManager.h"
#include "player/TokenFactory.h"

namespace {

// Drives one board's engine and takes its pictures. It holds references only, so the engine, pass
// and renderer must outlive it.
struct Shot {
  engine::Engine& eng;
  engine::RenderPass& pass;
  engine::Renderer& renderer;
  // Input waiting for the next step. The hook set in main takes the whole list and runs it in
  // order, so each function is delivered once.
  std::vector<std::function<void(engine::Input&)>> pending;

  void Frame() { eng.step(1.0f / 60.0f); }
  // Draws the scenes as they stand without advancing time. A failed write is reported, but the
  // tool carries on with the other pictures.
  void Save(const std::string& path) {
    renderer.beginFrame();
    pass.render(eng.scenes());
    if (!renderer.saveScreenshot(path))
      std::fprintf(stderr, "could not save %s\n", path.c_str());
    else
      std::printf("wrote %s\n", path.c_str());
  }
  // The angle is measured from +y towards +x: 0 ends at (270, 735) and 90 at (420, 585). Touch and
  // release go into separate frames, so a swipe also advances the game by two steps.
  void Swipe(double deg) {
    double r = deg / 180.0 * M_PI;
    engine::Vec2 from{270, 585};
    engine::Vec2 to{from.x + float(150 * std::sin(r)), from.y + float(150 * std::cos(r))};
    pending.push_back([=](engine::Input& in) { in.feedTouchBegin(1, from); });
    Frame();
    pending.push_back([=](engine::Input& in) { in.feedTouchEnd(1, to); });
    Frame();
  }
};

// A shipped level (its board picture goes with it); a carved one if missing.
template <class Data>
auto Shipped(const std::string& kind, int level) {
  // This global setting outlasts the call and stays in place when a carved level is used instead.
  GameHelper::currentGameIdx = level;
  auto r = engine::Files::readAll(
      engine::Resources::pathOf("mazes/" + kind + "/maze_" + kind + "_" + std::to_string(level)));
  auto data = Data::FromJson(r.data);
  // Only the first level in the file is used. No data and an empty list both lead to the carved
  // level.
  if (data && !data->Levels.empty()) return data->Levels[0];
  std::fprintf(stderr, "level %s %d missing, using a carved one\n", kind.c_str(), level);
  // The choice must be made at compile time because the function has one deduced return type and
  // circular levels have a type of their own. Grid and hex share a type, so kind can tell them
  // apart at run time.
  if constexpr (std::is_same_v<Data, CircularMazeDataType::CircularMazeData>)
    return CarvedLevel::Circular(9, 5);
  else if (kind == "hex")
    return CarvedLevel::Hex(9, 11);
  else
    return CarvedLevel::Grid(8, 12, 7);
}

// Both flags must be clear, so Settle waits out a pause as well as a run.
bool Idle(Player* p) {
  return !p->isPaused && !p->isBeingMoved;
}

// The limit of 600 frames, ten seconds of game time, keeps a player that never comes to rest from
// hanging the tool.
void Settle(Shot& s, Player* p) {
  for (int i = 0; i < 600 && !Idle(p); ++i) s.Frame();
}

// Plays `runs` runs along the route, captures the next run half way, then
// walks back two runs and captures again.
void PlayAndCapture(Shot& s, Maze* maze, Player* p, CellScript* targetCell, SwipeMode mode,
                    float dirAngle, int runs, const std::string& out, const std::string& kind) {
  AutoRoute route(*maze, p->mazeSize);
  std::vector<double> taken;
  const std::string runShot = out + "/board_" + kind + "_run.png";
  for (int i = 0; i <= runs; ++i) {
    // The route is asked again from the cell the player now stands on, which is why each run has
    // to settle before the next pass.
    RouteMove m = route.FirstMove(p->currentCell, targetCell);
    if (!m.to) break;
    double deg = route.SwipeAngleFor(*p->currentCell, m.move, mode, dirAngle);
    // A negative angle means that this mode has no swipe for the move.
    if (deg < 0) break;
    s.Swipe(deg);
    taken.push_back(deg);
    if (i == runs) {
      // Half way through the run.
      int frames = static_cast<int>(p->lastRun().Duration() * 60.0f / 2.0f);
      for (int f = 0; f < frames; ++f) s.Frame();
      s.Save(runShot);
    }
    Settle(s, p);
  }
  // Walk back: swipe the opposite way of the last runs.
  for (int k = 0; k < 1 && !taken.empty(); ++k) {
    // This points into the player's own list, so the direction is read before the next swipe can
    // change that list.
    const PlayerPath* last = p->playerPaths().empty() ? nullptr : &p->playerPaths().back();
    if (!last) break;
    Swipe back = OppositeSwipe(last->direction);
    double deg = route.SwipeAngleFor(*p->currentCell, back, mode, dirAngle);
    // Only Up has substitutes: UpLeft first, then UpRight if that has no angle either. For other
    // directions a negative angle ends the walk back.
    if (deg < 0 && back == Swipe::Up)
      deg = route.SwipeAngleFor(*p->currentCell, Swipe::UpLeft, mode, dirAngle);
    if (deg < 0 && back == Swipe::Up)
      deg = route.SwipeAngleFor(*p->currentCell, Swipe::UpRight, mode, dirAngle);
    if (deg < 0) {
      std::fprintf(stderr, "%s: no swipe walks back (%s)\n", kind.c_str(),
                   std::string(SwipeName(back)).c_str());
      break;
    }
    // Comparing the count around the swipe shows whether it started a run. If it did not, the
    // state is printed and the picture is still taken.
    int before = p->runsStarted;
    s.Swipe(deg);
    if (p->runsStarted == before)
      std::fprintf(stderr,
                   "%s: the walk back did not start (%s at %.1f from %s, paused %d moving %d)\n",
                   kind.c_str(), std::string(SwipeName(back)).c_str(), deg,
                   p->currentCell->ToString().c_str(), p->isPaused, p->isBeingMoved);
    Settle(s, p);
  }
  for (int f = 0; f < 10; ++f) s.Frame();
  s.Save(out + "/board_" + kind + "_back.png");
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = argc > 1 ? argv[1] : ".";
  // atoi turns text that is not a number into level 0.
  int level = argc > 2 ? std::atoi(argv[2]) : 80;
  engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
  engine::sdl::WindowOptions opt;
  opt.headless = true;
  opt.software = true;
  // Swipe starts at x = 270, the middle of this width, so the two belong together.
  opt.width = 540;
  opt.height = 960;
  std::string err;
  auto window = engine::sdl::SdlWindow::open(opt, err);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", err.c_str());
    return 1;
  }
  for (MazeType type : {MazeType::Grid, MazeType::Hex, MazeType::Circular}) {
    // Each board gets a fresh engine, while the window and its renderer are shared. The engine and
    // pass are declared before the Shot that refers to them, so they are destroyed after it.
    engine::Engine eng;
    eng.screen().width = window->pixelWidth();
    eng.screen().height = window->pixelHeight();
    eng.screen().dpi = 160;
    engine::RenderPass pass(window->renderer());
    Shot shot{eng, pass, window->renderer(), {}};
    eng.setInputHook([&](engine::Input& in) {
      // The list is moved out before it runs, so a function that queues more input adds it to the
      // next frame and does not disturb this loop. The clear is needed because a moved-from vector
      // has no guaranteed content.
      auto f = std::move(shot.pending);
      shot.pending.clear();
      for (auto& x : f) x(in);
    });
    SwipeDetector::ResetForTests();
    auto* camGo = engine::GameObject::create("Camera");
    camGo->transform().setLocalPosition({0, 0, -10});
    auto* cam = camGo->addComponent<engine::Camera>();
    engine::GameObject* screen = engine::GameObject::create("GameScreen");
    TokenObjects tok = TokenFactory::Make(type, screen,
                                          type == MazeType::Grid  ? 0
                                          : type == MazeType::Hex ? 1
                                                                  : 2);
    Player* p = tok.player;
    p->isSoundOn = [] { return false; };
    Maze* maze = nullptr;
    CellScript* targetCell = nullptr;
    SwipeMode mode = SwipeMode::Four;
    float dirAngle = 0;
    std::string kind;
    if (type == MazeType::Grid) {
      // A static local is loaded only the first time this branch runs. That suits the loop, which
      // visits each maze type once.
      static MazeDataType::Level L = Shipped<MazeDataType::MazeData>("grid", level);
      auto* gen = screen->addComponent<GridMazeGenerator>();
      gen->mazeColumns = L.Size.X;
      gen->mazeRows = L.Size.Y;
      gen->SetCollapse(L.Collapse);
      // The maze is used on the very next line, so the callback must have run by the time
      // CreateLayout returns. Size and collapse are therefore set beforehand.
      gen->CreateLayout([&] { maze = gen->maze(); });
      maze->rows = L.Size.Y;
      maze->columns = L.Size.X;
      maze->Prepare();
      p->firstCell = p->currentCell = maze->GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y));
      targetCell = maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
      tok.token->transform().setPosition({p->currentCell->position, 0});
      tok.target->transform().setPosition({targetCell->position, 0});
      p->mazeSize = L.Size.X;
      // Serves only Init and the first few frames; the fitted size below replaces it before any
      // picture is taken.
      cam->orthographicSize = 7.2f;
      kind = "grid";
    } else if (type == MazeType::Hex) {
      static MazeDataType::Level L = Shipped<MazeDataType::MazeData>("hex", level);
      auto* gen = screen->addComponent<HexMazeGenerator>();
      // The hex generator takes a single size, from X; Y goes only into the maze's rows.
      gen->size = L.Size.X;
      gen->SetCollapse(L.Collapse);
      gen->CreateLayout([&] { maze = gen->maze(); });
      maze->rows = L.Size.Y;
      maze->columns = L.Size.X;
      maze->Prepare();
      p->firstCell = p->currentCell = maze->GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y));
      targetCell = maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
      tok.token->transform().setPosition({p->currentCell->position, 0});
      tok.target->transform().setPosition({targetCell->position, 0});
      p->mazeSize = L.Size.X;
      mode = SwipeMode::Eight;
      // Taken from the token's own settings, so the angles worked out for the route follow the
      // same value as the token.
      dirAngle = tok.token->getComponent<SwipeManager>()->settings.dirAngle;
      cam->orthographicSize = 9.0f;
      kind = "hex";
    } else {
      static CircularMazeDataType::Level L =
          Shipped<CircularMazeDataType::CircularMazeData>("circular", level);
      auto* gen = screen->addComponent<CircularMazeGenerator>();
      gen->size = L.Size.X;
      gen->SetCollapse(L.Collapse);
      gen->CreateLayout([&] { maze = gen->maze(); });
      maze->rows = L.Size.Y;
      maze->columns = L.Size.X;
      maze->Prepare();
      // The same lookup takes a radius and an angle here instead of a column and a row.
      p->firstCell = p->currentCell = maze->GetCellByXY(L.PlayerPos.Radius, L.PlayerPos.Angle);
      targetCell = maze->GetCellByXY(L.TargetPos.Radius, L.TargetPos.Angle);
      // The token stands at its cell's move centre and the target at the plain cell centre; these
      // are separate calculations, so keep them apart.
      tok.token->transform().setPosition({Maze::GetCellMoveCenter(*p->currentCell), 0});
      tok.target->transform().setPosition({Maze::GetCellCenter(*targetCell), 0});
      p->mazeSize = L.Size.X;
      mode = SwipeMode::Twelve;
      dirAngle = tok.token->getComponent<SwipeManager>()->settings.dirAngle;
      cam->orthographicSize = 4.6f;
      kind = "circular";
    }
    p->maze = maze;
    // Setting the variable is enough, whatever its value.
    if (std::getenv("BOARDSHOTS_PICTURE_CHECK")) {
      // The level picture in red over the drawn walls: they must coincide.
      for (auto* b : screen->getComponents<BoardBuilder>())
        if (b->mazeSVG)
          if (auto* sr = b->mazeSVG->getComponent<engine::SpriteRenderer>()) {
            sr->color = {1, 0, 0, 1};
            sr->opacity = 0.6f;
            sr->sortingOrder = 50;
          }
    }
    // Init comes after the maze, the cells and mazeSize have been filled in.
    p->Init();
    for (int f = 0; f < 3; ++f) shot.Frame();
    // Fit the board to the picture with a margin.
    float halfW = 0, halfH = 0;
    // The view stays centred on the origin, so the largest distance on either side decides. The
    // 0.8 leaves room for the cell around its centre.
    for (CellScript* c : maze->allCellScripts) {
      float ext = type == MazeType::Circular ? 0.0f : 0.8f;
      engine::Vec2 q = type == MazeType::Circular ? Maze::GetCellCenter(*c) : c->position;
      halfW = std::max(halfW, std::fabs(q.x) + ext);
      halfH = std::max(halfH, std::fabs(q.y) + ext);
    }
    // Replaces the result of the loop for circular boards: 9 rows give a half size of 2.7.
    if (type == MazeType::Circular) halfW = halfH = 0.3f * static_cast<float>(maze->rows);
    float aspect = float(window->pixelWidth()) / float(window->pixelHeight());
    // orthographicSize is half the visible height, so the width is converted through the aspect.
    // At 540 x 960 a half width of 2.7 needs 2.7 / 0.5625 = 4.8, and the margin makes it 5.184.
    cam->orthographicSize = std::max(halfH, halfW / aspect) * 1.08f;
    int runs = 3;
    PlayAndCapture(shot, maze, p, targetCell, mode, dirAngle, runs, out, kind);
  }
  return 0;
}
