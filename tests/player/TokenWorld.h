/*
 * Lets a test play a level through real input and frames. A test constructs a TokenWorld, calls
 * one of the Build methods, which creates board and token and hands over to Start, and then sends
 * swipes or keys and waits with Settle. Input is queued in pending and reaches the engine inside
 * the next loop step, where the detector turns it into a swipe for the player. The results are
 * read from the player, the maze and the counters. Nothing that touches maze or player may be
 * called before a Build method.
 */
#pragma once
// A headless game world for the token: the engine, one board built by the
// real builder, the token with its detector and the target marker. Swipes go
// in as touches through the engine's input, the clock steps in fixed frames.
#include <cmath>
#include <memory>

#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "foundation/EventBus.h"
#include "player/Player.h"
#include "player/PlayerSettings.h"
#include "player/SwipeDetector.h"
#include "player/SwipeManager.h"

namespace testworld {

// Counts Clear events and ignores the other game states, so a test can tell one clear from a
// repeated one.
struct ClearCounter : pEventBus::IEventReceiver<pEventBus::GameEvent> {
  int clears = 0;
  void OnEvent(const pEventBus::GameEvent& e) override {
    if (e.state == pEventBus::GameEvent::State::Clear) ++clears;
  }
};

// The input hook and the event bus hold addresses inside this object, so it must not be copied or
// moved.
struct TokenWorld {
  // Declared before loop, which keeps a reference to it, and therefore also destroyed after it.
  engine::Engine eng;
  engine::FrameLoop loop{eng};
  engine::GameObject* screen = nullptr;
  Maze* maze = nullptr;
  engine::GameObject* token = nullptr;
  Player* player = nullptr;
  SwipeManager* detector = nullptr;
  engine::GameObject* target = nullptr;
  ClearCounter counter;
  int ticks = 0, moveSounds = 0;
  bool soundOn = true;
  std::vector<std::function<void(engine::Input&)>> pending;
  void Feed(std::function<void(engine::Input&)> f) { pending.push_back(std::move(f)); }

  TokenWorld() {
    SwipeDetector::ResetForTests();
    // At 160 dpi a centimetre is about 63 pixels, so the default swipe of 200 pixels is a little
    // over 3 cm.
    eng.screen().dpi = 160;
    screen = engine::GameObject::create("GameScreen");
    // Input is fed inside the frame, after the engine has cleared last
    // frame's edges.
    eng.setInputHook([this](engine::Input& in) {
      // The queue is emptied before the feeds run, so a feed that queues another one leaves this
      // iteration intact and the new one waits for the next frame.
      auto feeds = std::move(pending);
      pending.clear();
      for (auto& f : feeds) f(in);
    });
    pEventBus::EventBus<pEventBus::GameEvent>::Register(&counter);
  }
  ~TokenWorld() {
    // The bus was given a pointer to counter, so it has to be taken off before the member is
    // destroyed.
    pEventBus::EventBus<pEventBus::GameEvent>::UnRegister(&counter);
    SwipeDetector::ResetForTests();
  }

  void MakeToken(MazeType type) {
    token = engine::GameObject::create("Player", screen);
    detector = token->addComponent<SwipeManager>();
    detector->settings.minSwipeLength = PlayerSettings::kMinSwipeLength;
    if (type == MazeType::Grid) detector->settings.direction = SwipeMode::Four;
    if (type == MazeType::Hex) {
      detector->settings.direction = SwipeMode::Eight;
      detector->settings.dirAngle = PlayerSettings::kHexDirAngle;
    }
    if (type == MazeType::Circular) {
      detector->settings.direction = SwipeMode::Twelve;
      detector->settings.dirAngle = PlayerSettings::kCircularDirAngle;
    }
    player = token->addComponent<Player>();
    // The callbacks read and write this world's members at the time of the call, so a test can
    // flip soundOn between swipes.
    player->isSoundOn = [this] { return soundOn; };
    player->playTickSound = [this] { ++ticks; };
    player->playMoveSound = [this] { ++moveSounds; };
    target = engine::GameObject::create("Target", screen);
    player->target = target;
  }

  // Places token and target and starts the attempt, as the game controller does.
  void Start(CellScript* first, bm::Vec2f targetPoint, bm::Vec2f tokenPoint, int mazeSize) {
    maze->Prepare();
    player->maze = maze;
    player->mazeSize = mazeSize;
    // Both cells are set before Init, and a null cell from a failed look-up would already have
    // been dereferenced by the Build method for its position.
    player->firstCell = player->currentCell = first;
    token->transform().setPosition({tokenPoint.x, tokenPoint.y, 0});
    target->transform().setPosition({targetPoint.x, targetPoint.y, 0});
    player->Init();
    loop.step();
  }

  void BuildGrid(MazeDataType::Level& L) {
    auto* gen = screen->addComponent<GridMazeGenerator>();
    gen->mazeColumns = L.Size.X;
    gen->mazeRows = L.Size.Y;
    gen->SetCollapse(L.Collapse);
    MakeToken(MazeType::Grid);
    // The callback has to run inside CreateLayout, because the next line already uses maze and the
    // lambda refers to the local gen.
    gen->CreateLayout([&] { maze = gen->maze(); });
    maze->columns = L.Size.X;
    maze->rows = L.Size.Y;
    maze->Prepare();
    CellScript* s = maze->GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y));
    CellScript* t = maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
    Start(s, t->position, s->position, L.Size.X);
  }
  void BuildHex(MazeDataType::Level& L) {
    auto* gen = screen->addComponent<HexMazeGenerator>();
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    MakeToken(MazeType::Hex);
    gen->CreateLayout([&] { maze = gen->maze(); });
    maze->columns = L.Size.X;
    maze->rows = L.Size.Y;
    maze->Prepare();
    CellScript* s = maze->GetCellByXY(L.PlayerPos.X, float(L.PlayerPos.Y));
    CellScript* t = maze->GetCellByXY(L.TargetPos.X, float(L.TargetPos.Y));
    Start(s, t->position, s->position, L.Size.X);
  }
  void BuildCircular(CircularMazeDataType::Level& L) {
    auto* gen = screen->addComponent<CircularMazeGenerator>();
    gen->size = L.Size.X;
    gen->SetCollapse(L.Collapse);
    MakeToken(MazeType::Circular);
    gen->CreateLayout([&] { maze = gen->maze(); });
    maze->columns = L.Size.X;
    maze->rows = L.Size.Y;
    maze->Prepare();
    CellScript* s = maze->GetCellByXY(L.PlayerPos.Radius, L.PlayerPos.Angle);
    CellScript* t = maze->GetCellByXY(L.TargetPos.Radius, L.TargetPos.Angle);
    // Unlike the other boards, target and token use two different points of a ring cell: its
    // centre for the target and its move centre for the token.
    Start(s, Maze::GetCellCenter(*t), Maze::GetCellMoveCenter(*s), L.Size.X);
  }

  // A finger swipe of `pixels` in screen direction `deg` (clockwise from up).
  void SwipeAt(double deg, float pixels = 200) {
    double r = deg / 180.0 * M_PI;
    engine::Vec2 from{540, 960};
    engine::Vec2 to{from.x + float(pixels * std::sin(r)), from.y + float(pixels * std::cos(r))};
    Feed([=](engine::Input& in) { in.feedTouchBegin(1, from); });
    loop.step();
    Feed([=](engine::Input& in) { in.feedTouchMove(1, (from + to) * 0.5f); });
    loop.step();
    Feed([=](engine::Input& in) { in.feedTouchEnd(1, to); });
    loop.step();
  }
  void Key(engine::Key k) {
    Feed([=](engine::Input& in) { in.feedKey(k, true); });
    loop.step();
    // The release is just queued and arrives with the next step, so on return the clock still
    // stands at the frame of the key press.
    Feed([=](engine::Input& in) { in.feedKey(k, false); });
  }
  bool Idle() const { return !player->isPaused && !player->isBeingMoved; }
  // Steps until the token takes swipes again or the level is cleared.
  bool Settle(int maxFrames = 2000) {
    // The clear is tested as well because the player stays paused after it and Idle would not come
    // true. The result is false when maxFrames run out first.
    return loop.until([&] { return counter.clears > 0 || Idle(); }, maxFrames);
  }
};

}  // namespace testworld
