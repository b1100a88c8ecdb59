/*
 * Builds one object tree under a "RandomMaze" root and returns plain pointers into it. Build()
 * makes the camera, generator, token with target and hint line, then the controller that joins
 * them, and last a canvas with three buttons. Objects used by a later step are made first, since
 * each is handed on by pointer. Once frames run, the camera is refitted to the generator's size in
 * each late update, and the controller places the token.
 */
#include "dev/RandomMazeScreen.h"

#include <algorithm>

#include "board/MazeGenerator.h"
#include "data/GameHelper.h"
#include "dev/GameTester.h"
#include "dev/StartButton.h"
#include "dev/TestGameController.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hints/HintLine.h"
#include "hints/PlayerHints.h"
#include "player/Player.h"
#include "player/TokenFactory.h"

namespace {

using engine::Color;
using engine::GameObject;

const Color kNight = Color::rgb255(40, 30, 70);
const Color kLavender = Color::rgb255(221, 204, 250);
const Color kGold = Color::rgb255(254, 192, 9);
const Color kPaleBlue = Color::rgb255(149, 186, 234);

// The button's picture and click handling sit on the outer object, its text on a child of the same
// 420 by 200 size. No click handler is set here; whoever uses the returned object attaches one.
GameObject* MakeButton(GameObject* canvas, const char* name, const char* text, float x, Color c) {
  GameObject* b = GameObject::create(name, canvas);
  auto* rt = b->addComponent<engine::RectTransform>();
  rt->setAnchors({0.5f, 0.0f});
  rt->anchoredPosition = {x, 230};
  rt->sizeDelta = {420, 200};
  auto* img = b->addComponent<engine::ui::Image>();
  img->color = c;
  img->cornerRadius = 60;
  b->addComponent<engine::ui::Button>();
  GameObject* t = GameObject::create("text", b);
  auto* trt = t->addComponent<engine::RectTransform>();
  trt->setAnchors({0.5f, 0.5f});
  trt->sizeDelta = {420, 200};
  auto* label = t->addComponent<engine::ui::Label>();
  label->setText(text);
  label->fontSize = 80;
  label->color = kNight;
  return b;
}

// Keeps the whole maze in view whatever the window's shape.
class FitCamera : public engine::Component {
 public:
  engine::Camera* camera = nullptr;
  MazeGenerator* generator = nullptr;
  // Sizes are read again each frame, so a resized window or a changed column count needs no
  // notice. For 10 by 14 cells of size 1 and aspect 0.5, halfW is 5.6 and halfH 7.6; the width
  // decides with 5.6 / 0.5 = 11.2, giving a size of 13.44.
  void lateUpdate(float) override {
    if (!camera || !generator) return;
    const auto& screen = engine::Engine::instance().screen();
    // A height of zero would divide by zero, so a tall 1:2 shape stands in.
    const float aspect = screen.height > 0 ? float(screen.width) / float(screen.height) : 0.5f;
    const float halfW = generator->mazeColumns * 0.5f * generator->cellSize + 0.6f;
    const float halfH = generator->mazeRows * 0.5f * generator->cellSize + 0.6f;
    // Room at the bottom for the buttons.
    camera->orthographicSize = std::max(halfH, halfW / aspect) * 1.2f;
    // Lowering the camera raises the maze in the picture. When the height decides, the top edge of
    // the view is still at 1.2 * 0.88 = 1.056 times halfH, just above the maze.
    camera->gameObject()->transform().setLocalPosition({0, -camera->orthographicSize * 0.12f, -10});
  }
};

}  // namespace

RandomMazeScreen RandomMazeScreen::Build(int columns, int rows) {
  RandomMazeScreen s;
  GameHelper::currentScene = GameHelper::GameScene::GridGame;
  s.root = GameObject::create("RandomMaze");

  GameObject* camGo = GameObject::create("Main Camera", s.root);
  camGo->transform().setLocalPosition({0, 0, -10});
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->backgroundColor = kNight;

  // StartButton finds this object by its name, so the two strings must stay equal.
  GameObject* genGo = GameObject::create("MazeGenerator", s.root);
  s.generator = genGo->addComponent<MazeGenerator>();
  s.generator->mazeColumns = columns;
  s.generator->mazeRows = rows;
  s.generator->boardHolder = s.root;
  auto* fit = camGo->addComponent<FitCamera>();
  fit->camera = cam;
  fit->generator = s.generator;

  TokenObjects tok = TokenFactory::Make(MazeType::Grid, s.root, 0);
  s.player = tok.player;
  s.hintLine = HintLine::CreateObject(s.root);
  s.hintLine->SetLooksFor(HintBoardKind::Grid);
  PlayerHints::Attach(*s.player, *s.hintLine);

  // The fields may be filled after addComponent because the controller first reads them in
  // start(), which waits for an update phase.
  s.controller = s.root->addComponent<TestGameController>();
  s.controller->player = s.player;
  s.controller->generator = s.generator;
  s.controller->target = tok.target;
  s.controller->hintLine = s.hintLine;

  GameObject* canvas = GameObject::create("Canvas", s.root);
  canvas->addComponent<engine::Canvas>();
  canvas->addComponent<engine::RectTransform>();
  // Centres 470 apart with buttons 420 wide leave gaps of 50.
  s.newMazeButton = MakeButton(canvas, "StartButton", "New maze", -470, kLavender);
  s.newMazeButton->addComponent<StartButton>();
  s.hintButton = MakeButton(canvas, "HintButton", "Hint", 0, kGold);
  s.nextButton = MakeButton(canvas, "NextButton", "Next", 470, kPaleBlue);
  s.tester = canvas->addComponent<GameTester>();
  s.tester->gridPlayer = s.player;
  s.tester->hintLine = s.hintLine;
  s.tester->hintButton = s.hintButton;
  s.tester->nextButton = s.nextButton;
  return s;
}
