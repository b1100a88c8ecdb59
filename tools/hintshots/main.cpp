// Headless pictures of the hint line: on a shipped level of each kind, the
// hint bought at the start of the level and again after the token has run
// part of the way; and the random maze developer screen with its hint.
// Usage: trailmaze-hintshots OUT_DIR [grid-level hex-level circular-level]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "data/GameHelper.h"
#include "dev/GameTester.h"
#include "dev/RandomMazeScreen.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/RenderPass.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/Random.h"
#include "engine/services/Resources.h"
#include "hints/HintLine.h"
#include "hints/PlayerHints.h"
#include "player/Player.h"
#include "player/SwipeDetector.h"
#include "player/TokenFactory.h"

namespace {

// Renders the scenes exactly as they stand, with no engine step of its own, so callers finish
// their steps and hint calls first. A failed save is only printed to stderr: the run goes on and
// the exit code of main stays the same.
void Save(engine::Engine& eng, engine::RenderPass& pass, engine::Renderer& r,
          const std::string& path) {
  r.beginFrame();
  pass.render(eng.scenes());
  if (r.saveScreenshot(path)) {
    std::printf("wrote %s\n", path.c_str());
  } else {
    std::fprintf(stderr, "could not save %s\n", path.c_str());
  }
}

// The three pointers start as null, and main refuses to go on while one of them still is. rings is
// filled for circular levels only, where main sizes the camera by it.
struct Level {
  Maze* maze = nullptr;
  CellScript* start = nullptr;
  CellScript* target = nullptr;
  int rings = 0;
};

Level Build(MazeType type, int idx, engine::GameObject* screen) {
  Level out;
  if (type == MazeType::Grid) {
    // The level number goes to LoadLevel, but the level is then read from slot 0 of Levels, so the
    // load has to come before L is bound.
    GameHelper::LoadLevel(MazeKind::Grid, idx);
    auto& L = GameHelper::mazeData()->Levels[0];
    auto* gen = screen->addComponent<GridMazeGenerator>();
    gen->mazeColumns = L.Size.X;
    gen->mazeRows = L.Size.Y;
    gen->SetCollapse(L.Collapse);
    // The lambda has to run before CreateLayout returns, because out.maze is used on the next
    // line. It holds the local out by reference, so it must not be called once Build has returned.
    gen->CreateLayout([&] { out.maze = gen->maze(); });
    out.maze->columns = L.Size.X;
    out.maze->rows = L.Size.Y;
    out.maze->Prepare();
    out.start = out.maze->GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y));
    out.target = out.maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
  } else if (type == MazeType::Hex) {
    GameHelper::LoadLevel(MazeKind::Hex, idx);
    auto& L = GameHelper::mazeData()->Levels[0];
    auto* gen = screen->addComponent<HexMazeGenerator>();
    // The hexagonal and circular builders take Size.X as their one size, where the grid builder
    // takes columns and rows.
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    gen->CreateLayout([&] { out.maze = gen->maze(); });
    out.maze->columns = L.Size.X;
    out.maze->rows = L.Size.Y;
    out.maze->Prepare();
    out.start = out.maze->GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y));
    out.target = out.maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
  } else {
    GameHelper::LoadLevel(MazeKind::Circular, idx);
    auto& L = GameHelper::circularMazeData()->Levels[0];
    auto* gen = screen->addComponent<CircularMazeGenerator>();
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    gen->CreateLayout([&] { out.maze = gen->maze(); });
    out.maze->columns = L.Size.X;
    out.maze->rows = L.Size.Y;
    out.maze->Prepare();
    // Circular cells are looked up by Radius and Angle instead of X and Y.
    out.start = out.maze->GetCellByXY(L.PlayerPos.Radius, L.PlayerPos.Angle);
    out.target = out.maze->GetCellByXY(L.TargetPos.Radius, L.TargetPos.Angle);
    out.rings = L.Size.X;
  }
  return out;
}

// On circular boards the token sits at the cell's move centre, while the target and the camera fit
// use the plain cell centre. Grid and hexagonal cells have one position for both, so the token
// flag changes nothing there.
engine::Vec2 PointOf(const CellScript& c, MazeType type, bool token) {
  if (type != MazeType::Circular) return c.position;
  return token ? Maze::GetCellMoveCenter(c) : Maze::GetCellCenter(c);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? argv[1] : ".";
  // The numbers stand in the order of the loop below: grid, hexagonal, circular. Text that atoi
  // cannot read becomes 0, so a mistyped argument asks for level 0, not for the default.
  const int levels[3] = {argc > 2 ? std::atoi(argv[2]) : 120, argc > 3 ? std::atoi(argv[3]) : 120,
                         argc > 4 ? std::atoi(argv[4]) : 150};
  engine::Resources::setSourceAssets(TM_SOURCE_ASSETS);
  engine::sdl::WindowOptions opt;
  opt.headless = true;
  opt.software = true;
  opt.width = 540;
  opt.height = 960;
  std::string err;
  auto window = engine::sdl::SdlWindow::open(opt, err);
  if (!window) {
    std::fprintf(stderr, "no window: %s\n", err.c_str());
    return 1;
  }
  const float aspect = float(window->pixelWidth()) / float(window->pixelHeight());
  int k = 0;
  for (MazeType type : {MazeType::Grid, MazeType::Hex, MazeType::Circular}) {
    const char* kind = type == MazeType::Grid ? "grid" : type == MazeType::Hex ? "hex" : "circular";
    // The engine lives for one round only, so the scenes drawn for one kind hold nothing from the
    // kind before.
    engine::Engine eng;
    eng.screen().width = window->pixelWidth();
    eng.screen().height = window->pixelHeight();
    engine::RenderPass pass(window->renderer());
    SwipeDetector::ResetForTests();
    GameHelper::currentScene = type == MazeType::Grid  ? GameHelper::GameScene::GridGame
                               : type == MazeType::Hex ? GameHelper::GameScene::HexGame
                                                       : GameHelper::GameScene::CircularGame;
    auto* camGo = engine::GameObject::create("Camera");
    camGo->transform().setLocalPosition({0, 0, -10});
    auto* cam = camGo->addComponent<engine::Camera>();
    engine::GameObject* screen = engine::GameObject::create("GameScreen");
    Level level = Build(type, levels[k++], screen);
    // One level that cannot be built ends the whole run, so the kinds after it and the random maze
    // get no picture.
    if (!level.maze || !level.start || !level.target) {
      std::fprintf(stderr, "%s level cannot be built\n", kind);
      return 1;
    }
    TokenObjects tok = TokenFactory::Make(type, screen, 0);
    Player* p = tok.player;
    p->isSoundOn = [] { return false; };
    p->maze = level.maze;
    p->mazeSize = level.maze->columns;
    // The player's cells and the token's position are set separately, so both have to name the
    // start cell before Init runs below.
    p->firstCell = p->currentCell = level.start;
    tok.token->transform().setPosition({PointOf(*level.start, type, true), 0});
    tok.target->transform().setPosition({PointOf(*level.target, type, false), 0});
    HintLine* line = HintLine::CreateObject(screen);
    line->SetLooksFor(type == MazeType::Circular ? HintBoardKind::Circular
                      : type == MazeType::Hex    ? HintBoardKind::Hex
                                                 : HintBoardKind::Grid);
    auto* hints = PlayerHints::Attach(*p, *line);
    p->Init();
    for (int f = 0; f < 3; ++f) eng.step(1.0f / 60.0f);

    float halfW = 0, halfH = 0;
    for (CellScript* c : level.maze->allCellScripts) {
      // Cell centres alone would leave the outer half of the border cells outside the view, so 0.8
      // world units are added on each side.
      const float ext = type == MazeType::Circular ? 0.0f : 0.8f;
      const engine::Vec2 q = PointOf(*c, type, false);
      halfW = std::max(halfW, std::fabs(q.x) + ext);
      halfH = std::max(halfH, std::fabs(q.y) + ext);
    }
    // A ring is 0.3 units deep, so a board of 10 rings has a half size of 3.0 both ways.
    if (type == MazeType::Circular) halfW = halfH = 0.3f * float(level.rings);
    // The tighter direction decides. With half sizes of 3.0 and an aspect of 540 / 960 = 0.5625,
    // the width asks for 3.0 / 0.5625 = 5.33, more than the height's 3.0, and the 8 percent margin
    // makes it 5.76.
    cam->orthographicSize = std::max(halfH, halfW / aspect) * 1.08f;

    // A hint bought at the start: the first part of the route.
    line->ShowHint({tok.token->transform().position().x, tok.token->transform().position().y, 0});
    Save(eng, pass, window->renderer(), out + "/hint_" + kind + "_start.png");
    // The whole route, as the show-all switch draws it.
    GameHelper::isShowAllHints = true;
    line->ShowHint({tok.token->transform().position().x, tok.token->transform().position().y, 0});
    // The switch is static and outlives this round's engine: left on, it would still be set when
    // the next kind's start hint is drawn.
    GameHelper::isShowAllHints = false;
    Save(eng, pass, window->renderer(), out + "/hint_" + kind + "_all.png");
    // The hint points counted here are those of the show-all call, the last one made. A route
    // without a node list prints as 0 nodes.
    std::printf("%s: %zu hint points, route of %zu nodes\n", kind, line->allHints.size(),
                hints->route.graphNodes ? hints->route.graphNodes->size() : 0);
  }
  {
    engine::Engine eng;
    eng.screen().width = window->pixelWidth();
    eng.screen().height = window->pixelHeight();
    engine::RenderPass pass(window->renderer());
    SwipeDetector::ResetForTests();
    engine::seedRandom(7);  // the same maze, so the same picture, every run
    RandomMazeScreen s = RandomMazeScreen::Build();
    s.player->isSoundOn = [] { return false; };
    for (int f = 0; f < 3; ++f) eng.step(1.0f / 60.0f);
    s.tester->ShowHint();
    // Two more steps run between the hint and its picture, while the level pictures above are
    // taken straight after ShowHint.
    for (int f = 0; f < 2; ++f) eng.step(1.0f / 60.0f);
    Save(eng, pass, window->renderer(), out + "/random_maze.png");
  }
  return 0;
}
