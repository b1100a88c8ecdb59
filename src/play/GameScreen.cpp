/*
 * Builds the whole game screen in code as one scene set and starts levels on it. Build creates the
 * cameras, sky, board builders, tokens, interface and layers, links them by plain pointers into
 * GameSceneController and GameController, and then switches nearly all of them off. StartLevel
 * writes the chosen level and kind into GameHelper first. If the set is already loaded it raises a
 * start event; otherwise it loads the set, and GameSceneController::start reads the kind from
 * GameHelper. Both routes end in GameSceneController::EnableScreen.
 */
#include "play/GameScreen.h"

#include <string>
#include <vector>

#include "board/BoardLook.h"
#include "board/CircularMazeGenerator.h"
#include "board/GridMazeGenerator.h"
#include "board/HexMazeGenerator.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/gfx/ShapeRenderer.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/ScreenEvent.h"
#include "hints/HintLine.h"
#include "hints/PlayerHints.h"
#include "play/GameController.h"
#include "play/GameNavBar.h"
#include "play/GameSceneController.h"
#include "play/GameTexts.h"
#include "play/GameUi.h"
#include "play/LevelRules.h"
#include "play/PlayServices.h"
#include "play/SoundController.h"
#include "play/gestures/GestureController.h"
#include "play/layers/GameClearLayer.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/Layers.h"
#include "play/layers/RewardLayer.h"
#include "play/look/Look.h"
#include "player/Player.h"
#include "player/SwipeManager.h"
#include "player/TokenFactory.h"

using engine::GameObject;
using engine::Vec2;

namespace GameScreen {

namespace {

// The mask decides which layers the camera draws and depth its place among the cameras. Only a
// camera made with clear set wipes the picture; the others keep what has been drawn and add to it.
engine::Camera* MakeCamera(const char* name, float depth, std::uint32_t mask, bool clear) {
  GameObject* go = GameObject::create(name);
  go->transform().setLocalPosition({0, 0, -10});
  auto* cam = go->addComponent<engine::Camera>();
  cam->depth = depth;
  cam->cullingMask = mask;
  cam->clearFlags =
      clear ? engine::Camera::ClearFlags::SolidColor : engine::Camera::ClearFlags::Nothing;
  cam->backgroundColor = GameUi::kNightDeep;
  return cam;
}

// A soft night sky behind the board: a deep gradient of bands and a few
// faint glows, drawn by the background camera.
GameObject* MakeBackground() {
  GameObject* bg = GameObject::create("Bg");
  bg->layer = kBgLayer;
  auto* shape = bg->addComponent<engine::ShapeRenderer>();
  engine::Mesh& m = shape->editMesh();
  const engine::Color top = engine::Color::rgb255(46, 34, 82),
                      low = engine::Color::rgb255(24, 17, 44);
  // With 24 bands over a height of 24, each band is one unit tall: band 0 starts at y = -12 in the
  // low colour, band 23 at y = 11 with t = 23/24, just short of the top colour.
  const int bands = 24;
  const float h = 24.0f, w = 14.0f;
  for (int i = 0; i < bands; ++i) {
    const float t = static_cast<float>(i) / bands;
    engine::Color c{low.r + (top.r - low.r) * t, low.g + (top.g - low.g) * t,
                    low.b + (top.b - low.b) * t, 1};
    // The extra 0.01 makes neighbouring bands overlap a little, so no thin gap shows between them.
    engine::shapes::addRect(m, -w, -h / 2 + h * t, 2 * w, h / bands + 0.01f, c);
  }
  engine::shapes::addCircle(m, {-3.2f, 6.5f}, 3.6f, {0.55f, 0.45f, 0.85f, 0.06f}, 48);
  engine::shapes::addCircle(m, {3.6f, -5.0f}, 4.4f, {0.45f, 0.55f, 0.9f, 0.05f}, 48);
  // A sprinkle of small stars, placed by a fixed pattern.
  for (int i = 0; i < 46; ++i) {
    // The remainders scatter the stars without a random source, so the sky is the same on each
    // build. For i = 4, 148 % 131 = 17 gives x of about -4.81, and 284 % 157 = 127 gives y of
    // about 6.80. Both moduli are prime and larger than 46, so no two stars share a place.
    const float x = -6.5f + static_cast<float>((i * 37) % 131) / 131.0f * 13.0f;
    const float y = -11.0f + static_cast<float>((i * 71) % 157) / 157.0f * 22.0f;
    // Radius cycles through three sizes and opacity through four, so the same pair returns only
    // after 12 stars. For i = 4 the radius is 0.032 and the alpha 0.18.
    const float r = 0.018f + 0.014f * static_cast<float>(i % 3);
    engine::shapes::addCircle(m, {x, y}, r,
                              {0.87f, 0.8f, 0.98f, 0.18f + 0.1f * static_cast<float>(i % 4)}, 10);
  }
  return bg;
}

GameObject* MakeCanvas(const char* name, int order) {
  return Look::canvasRoot(name, order)->gameObject();
}

// Makes a round button: the corner radius is half the side, so a size of 180 gets a radius of 90.
// The icon sits in the middle at half the button's size.
engine::ui::Button* IconButton(GameObject* parent, const char* name, const char* icon, Vec2 anchor,
                               Vec2 pivot, Vec2 pos, float size, engine::Color face) {
  auto* rt = GameUi::node(name, parent, anchor, pivot, pos, {size, size});
  auto* b = GameUi::button(rt->gameObject(), face, size / 2);
  auto* ic = GameUi::node("Icon", rt->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                          {size * 0.5f, size * 0.5f});
  GameUi::picture(ic->gameObject(), icon, GameUi::kLavender);
  return b;
}

// Builds the bar and fills in the GameNavBar's pointers. The click handlers are not set here but
// in GameNavBar::start, which reads these same pointers.
GameNavBar* MakeNavBar() {
  GameObject* go = MakeCanvas("NavBar", kNavBarOrder);
  auto* bar = go->addComponent<GameNavBar>();
  // A floating pill along the top edge.
  auto* back = GameUi::node("background", go, {0.5f, 1}, {0.5f, 1}, {0, -40}, {0, 220});
  // Anchored to both top corners, the bar follows the canvas width. A width delta of -80 then
  // leaves a margin of 40 on each side, and with the offset of -40 the bar covers 40 to 260 below
  // the top edge.
  back->setAnchors({0, 1}, {1, 1});
  back->sizeDelta = {-80, 220};
  bar->background = GameUi::panel(back->gameObject(), GameUi::kNightDeep, 110);
  bar->backButton = IconButton(back->gameObject(), "backButton", "back", {0, 0.5f}, {0, 0.5f},
                               {20, 0}, 180, GameUi::kPanel);
  bar->settingsButton = IconButton(back->gameObject(), "settingsButton", "gear", {1, 0.5f},
                                   {1, 0.5f}, {-20, 0}, 180, GameUi::kPanel);
  // The pill's right edge is 230 in from the bar's right end. The settings button takes up the
  // first 200 (20 margin plus 180), which leaves a gap of 30.
  auto* pill =
      GameUi::node("Coins", back->gameObject(), {1, 0.5f}, {1, 0.5f}, {-230, 0}, {400, 160});
  GameUi::panel(pill->gameObject(), GameUi::kPanel, 80);
  auto* icon =
      GameUi::node("CoinIcon", pill->gameObject(), {0, 0.5f}, {0, 0.5f}, {18, 0}, {124, 124});
  GameUi::picture(icon->gameObject(), "coin");
  auto* text =
      GameUi::node("coinText", pill->gameObject(), {1, 0.5f}, {1, 0.5f}, {-40, 0}, {230, 130});
  // The zero is a placeholder until SetCoins or CountTo writes a number. Right alignment keeps the
  // last digit in place as the count grows.
  bar->coinText = GameUi::label(text->gameObject(), "0", 88, GameUi::kGold);
  bar->coinText->setAlignment(engine::ui::TextAnchor::MiddleRight);
  return bar;
}

// Carries the interface pieces from MakeHud to Build, which hands them on to the two controllers.
// It holds plain pointers and owns none of the objects.
struct Hud {
  GameObject* canvas = nullptr;
  GameObject* bottom = nullptr;
  engine::RectTransform* bottomImage = nullptr;
  engine::ui::Image* progressBar = nullptr;
  engine::ui::Image* stars[3] = {};
  engine::ui::Label* timerText = nullptr;
  engine::ui::Label* stageText = nullptr;
  engine::ui::Label* loadingText = nullptr;
  engine::ui::Button* hintButton = nullptr;
  engine::ui::Button* moveCenterButton = nullptr;
  // What lies along the top and the bottom edges, over the board.
  std::vector<engine::RectTransform*> top, bottomBar;
};

// Positions are offsets from the canvas edges the nodes are anchored to, so the top and bottom
// groups stay at their edges when the canvas height changes.
Hud MakeHud() {
  Hud h;
  h.canvas = MakeCanvas("Canvas", kHudOrder);
  GameObject* c = h.canvas;

  // The top of the interface stands on a band of night that hides a zoomed
  // board beneath the bars, with a short soft edge below.
  const float bands[][2] = {{640, 1.0f}, {700, 0.5f}, {740, 0.22f}};
  // All three shades start at the top edge and overlap. Down to 640 the opaque one hides
  // everything; from 640 to 700 the other two together cover about 61 percent (1 - 0.5 * 0.78);
  // from 700 to 740 only 22 percent is left.
  for (const auto& band : bands) {
    auto* shade = GameUi::node("TopShade", c, {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, band[0]});
    shade->setAnchors({0, 1}, {1, 1});
    shade->sizeDelta = {0, band[0]};
    engine::Color col = GameUi::kNightDeep;
    col.a = band[1];
    // The shade is only a picture, so it must not catch taps meant for what lies beneath it.
    GameUi::panel(shade->gameObject(), col, 0)->raycastTarget = false;
    // Everything put into top reaches the camera director as a top bar, so a new element along
    // this edge belongs in the list as well.
    h.top.push_back(shade);
  }
  auto* stage = GameUi::node("stageText", c, {0.5f, 1}, {0.5f, 0.5f}, {0, -360}, {1000, 150});
  h.stageText = GameUi::label(stage->gameObject(), GameTexts::Get("LEVEL") + " 1", GameUi::kHeading,
                              GameUi::kLavender);
  h.top.push_back(stage);

  // The time bar: a rounded track, its pale blue fill and the three stars
  // standing where they are lost (star_2 at two thirds, star_1 at one third,
  // star_0 at the start).
  auto* track = GameUi::node("TimeBar", c, {0.5f, 1}, {0.5f, 0.5f}, {-130, -530}, {0, 64});
  track->setAnchors({0, 1}, {1, 1});
  // The track is 460 narrower than the canvas and shifted 130 to the left, which gives margins of
  // 100 on the left and 360 on the right. The clock covers 70 to 350 from the right edge, so 10
  // remain between them.
  track->sizeDelta = {-460, 64};
  GameUi::panel(track->gameObject(), GameUi::kTrack, 32);
  auto* fill = GameUi::fill("progressBar", track->gameObject());
  h.progressBar = GameUi::panel(fill->gameObject(), GameUi::kPaleBlue, 32);
  // Filled from the left, the bar loses its right end first as the fill amount drops, so it passes
  // star_2, then star_1, then star_0.
  h.progressBar->type = engine::ui::Image::Type::Filled;
  h.progressBar->fillMethod = engine::ui::Image::FillMethod::Horizontal;
  h.progressBar->fillOrigin = engine::ui::Image::Left;
  h.progressBar->raycastTarget = false;
  // Anchors as fractions of the track's width, so the stars keep their marks at any screen width.
  // The first is 0.03 rather than 0, a little in from the rounded end.
  const float at[3] = {0.03f, 0.333f, 0.667f};
  for (int i = 0; i < 3; ++i) {
    auto* star = GameUi::node("star_" + std::to_string(i), track->gameObject(), {at[i], 0.5f},
                              {0.5f, 0.5f}, {0, 0}, {150, 150});
    h.stars[i] = GameUi::picture(star->gameObject(), "star", GameUi::kGold);
  }
  auto* clock = GameUi::node("timerText", c, {1, 1}, {1, 0.5f}, {-70, -530}, {280, 120});
  h.timerText = GameUi::label(clock->gameObject(), "00:00", 96, GameUi::kLavender);
  h.timerText->setAlignment(engine::ui::TextAnchor::MiddleRight);
  h.top.push_back(track);
  h.top.push_back(clock);

  auto* loading = GameUi::node("loadingText", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 140});
  h.loadingText = GameUi::label(loading->gameObject(), GameTexts::Get("Loading..."), GameUi::kBody,
                                GameUi::kPaleBlue);

  // The bottom bar: the strip behind the banner, and above it the hint and
  // move-center buttons.
  h.bottom = GameUi::fill("Bottom", c)->gameObject();
  h.bottomImage = GameUi::node("bottomImage", h.bottom, {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 160});
  h.bottomImage->setAnchors({0, 0}, {1, 0});
  h.bottomImage->sizeDelta = {0, 160};
  GameUi::panel(h.bottomImage->gameObject(), GameUi::kNightDeep, 0)->raycastTarget = false;

  // The pivot is the button's top edge, so y = 160 + 200 + 10 = 370 puts its bottom at 170, which
  // is 10 above the strip. Across, it covers -490 to 190 from the centre.
  auto* hint = GameUi::node("hintButton", h.bottom, {0.5f, 0}, {0.5f, 1}, {-150, 160 + 200 + 10},
                            {680, 200});
  h.hintButton = GameUi::button(hint->gameObject(), GameUi::kPanel, 100);
  auto* bulb = GameUi::node("Icon", hint->gameObject(), {0, 0.5f}, {0, 0.5f}, {36, 0}, {130, 130});
  GameUi::picture(bulb->gameObject(), "bulb", GameUi::kHintGold);
  auto* word = GameUi::node("Text", hint->gameObject(), {0, 0.5f}, {0, 0.5f}, {176, 0}, {220, 120});
  GameUi::label(word->gameObject(), GameTexts::Get("HINT"), GameUi::kBody, GameUi::kLavender)
      ->setAlignment(engine::ui::TextAnchor::MiddleLeft);
  auto* price =
      GameUi::node("Price", hint->gameObject(), {1, 0.5f}, {1, 0.5f}, {-26, 0}, {236, 124});
  GameUi::panel(price->gameObject(), GameUi::kNightDeep, 55)->raycastTarget = false;
  auto* coin =
      GameUi::node("CoinIcon", price->gameObject(), {0, 0.5f}, {0, 0.5f}, {10, 0}, {84, 84});
  GameUi::picture(coin->gameObject(), "coin");
  auto* cost =
      GameUi::node("PriceText", price->gameObject(), {1, 0.5f}, {1, 0.5f}, {-24, 0}, {110, 100});
  // The price is written once, when the screen is built, from the constant in LevelRules.
  GameUi::label(cost->gameObject(), std::to_string(LevelRules::kHintPrice), 58, GameUi::kGold)
      ->setAlignment(engine::ui::TextAnchor::MiddleRight);

  // Same height as the hint button. Centred at 330 and 200 wide, it covers 230 to 430, so a gap of
  // 40 separates the two.
  h.moveCenterButton = IconButton(h.bottom, "moveCenterButton", "center", {0.5f, 0}, {0.5f, 1},
                                  {330, 160 + 200 + 10}, 200, GameUi::kPanel);
  // Only the outer pieces are listed; the icon, word and price lie inside the hint button.
  h.bottomBar = {h.bottomImage, hint, h.moveCenterButton->getComponent<engine::RectTransform>()};
  return h;
}

// The token of a kind: named for its kind, with its step sound; its target
// marker is dropped (the screen has one target for all kinds).
GameObject* MakeToken(MazeType type, const char* name, HintLine* hintLine, GameObject*& target) {
  // Without loaded save data the token takes character 0.
  const int character = GameHelper::hasGameData() ? GameHelper::gameData().Settings.Character : 0;
  // Values outside 0 to 2 become 2: both -1 and 5 give 2, while 1 stays 1.
  const int pick = character < 0 || character > 2 ? 2 : character;
  TokenObjects t = TokenFactory::Make(type, nullptr, pick);
  t.token->setName(name);
  // target is passed by reference and starts as null in Build. The first call keeps its own marker
  // there; later calls destroy theirs and point their player at the kept one.
  if (!target) {
    target = t.target;
  } else {
    t.target->destroy();
    t.player->target = target;
  }
  t.player->target = target;
  auto* tick = t.token->addComponent<engine::SoundSource>();
  tick->clip = GameHelper::GetEffectSound();
  // The callback captures a plain pointer to a sound source that sits on the token itself, so it
  // is good as long as the token exists.
  t.player->playTickSound = [tick] { tick->play(); };
  auto* move = t.token->addComponent<engine::SoundSource>();
  move->setClip("sounds/step");
  move->volume = 0.6f;
  t.player->playMoveSound = [move] { move->play(); };
  PlayerHints::Attach(*t.player, *hintLine);
  return t.token;
}

}  // namespace

// May be called repeatedly: the builder is added only if the name has none yet. StartLevel calls
// it each time.
void Register(engine::SceneManager& scenes) {
  if (!scenes.hasBuilder(kSetName))
    scenes.registerScene(kSetName, [](engine::Scene& s) { Build(s); });
}

// The order follows the dependencies: tokens need the hint line, gestures need the cameras, and
// GameController comes near the end because it takes pointers to almost everything made before it.
void Build(engine::Scene&) {
  GameObject* gscObject = GameObject::create("GameSceneController");
  auto* gsc = gscObject->addComponent<GameSceneController>();

  // Every layer except the background and the front one. The main and minimap cameras share this
  // mask, so both see the same board objects.
  const std::uint32_t boardMask = ~((1u << kBgLayer) | (1u << kFrontLayer));
  // The background camera has the lowest depth and is the only one that clears. If a later one
  // cleared too, it would wipe out the sky.
  gsc->bgCamera = MakeCamera("BgCamera", -1, 1u << kBgLayer, true);
  gsc->bgCamera->orthographicSize = 10;
  gsc->mainCamera = MakeCamera("MainCamera", 0, boardMask, false);
  gsc->minimapCamera = MakeCamera("MinimapCamera", 1, boardMask, false);
  gsc->infrontCamera = MakeCamera("InfrontCamera", 2, 1u << kFrontLayer, false);
  gsc->bg = MakeBackground();

  GameObject* boards = GameObject::create("Boards");
  // The second argument carries only a type: it is a null pointer that is never followed, and T is
  // the class it points to.
  auto makeBuilder = [&](const char* name, auto* typeTag) {
    using T = std::remove_pointer_t<decltype(typeTag)>;
    GameObject* go = GameObject::create(name);
    T* b = go->addComponent<T>();
    b->boardHolder = boards;
    b->onBoardCreated = [gsc](Maze* m) { gsc->maze = m->gameObject(); };
    return b;
  };
  auto* grid = makeBuilder("GridMazeGenerator", static_cast<GridMazeGenerator*>(nullptr));
  auto* hex = makeBuilder("HexMazeGenerator", static_cast<HexMazeGenerator*>(nullptr));
  auto* circular =
      makeBuilder("CircularMazeGenerator", static_cast<CircularMazeGenerator*>(nullptr));
  gsc->gridMazeGenerator = grid->gameObject();
  gsc->hexMazeGenerator = hex->gameObject();
  gsc->circularMazeGenerator = circular->gameObject();

  gsc->aStar = GameObject::create("AStar");
  // Over the walls and the trail, under the target and the token.
  HintLine* hintLine = HintLine::CreateObject(nullptr, HintLine::kOrder, "HintLine");
  gsc->hintLine = hintLine->gameObject();
  GameObject* target = nullptr;
  // The grid token is made first, so its target marker is the one all three share. MakeToken also
  // attaches each player to the hint line, which therefore has to exist by now.
  gsc->gridPlayer = MakeToken(MazeType::Grid, "GridPlayer", hintLine, target);
  gsc->hexPlayer = MakeToken(MazeType::Hex, "HexPlayer", hintLine, target);
  gsc->circularPlayer = MakeToken(MazeType::Circular, "CircularPlayer", hintLine, target);
  gsc->target = target;

  // The level's board picture behind the cells, shared by the three builders.
  GameObject* svg = GameObject::create("MazeSVG");
  auto* svgSprite = svg->addComponent<engine::SpriteRenderer>();
  svgSprite->sortingOrder = BoardBuilder::kPictureOrder;
  svgSprite->color = BoardLook::kWall;
  svgSprite->opacity = 0.28f;
  gsc->mazeSVG = svg;
  // One picture object serves all kinds, which is why DisableScreen clears its picture before the
  // next level may use another builder.
  for (BoardBuilder* b : {static_cast<BoardBuilder*>(grid), static_cast<BoardBuilder*>(hex),
                          static_cast<BoardBuilder*>(circular)})
    b->mazeSVG = svg;

  GameNavBar* navBar = MakeNavBar();
  gsc->navBar = navBar->gameObject();
  Hud hud = MakeHud();
  gsc->canvas = hud.canvas;
  gsc->bottom = hud.bottom;

  GamePauseLayer* pause = makeGamePauseLayer(nullptr);
  GameClearLayer* clear = makeGameClearLayer(nullptr);
  RewardLayer* reward = makeRewardLayer(nullptr);
  HowToPlayLayer* howTo = makeHowToPlayLayer(nullptr);
  gsc->gamePauseLayer = pause->gameObject();
  gsc->gameClearLayer = clear->gameObject();
  // These two are kept as layer pointers, and their objects are not in the list switched off at
  // the end of Build.
  gsc->howToPlayLayer = howTo;
  gsc->rewardLayer = reward;

  GestureController* gestures = makeGestureController(nullptr, gsc->mainCamera, gsc->minimapCamera);
  gsc->gestureController = gestures->gameObject();
  // The gestures are created after the layer, so the link back is made here.
  howTo->gestureController = gestures;

  GameObject* gcObject = GameObject::create("GameController");
  // GameController gets the same objects as GameSceneController, often under other names. An
  // object added for both has to be set in both.
  auto* gc = gcObject->addComponent<GameController>();
  gsc->gameController = gcObject;
  gc->minimapCamera = gsc->minimapCamera;
  gc->bottomImage = hud.bottomImage;
  gc->navBar = navBar;
  gc->gameSceneController = gsc;
  gc->gestureController = gestures;
  gc->mainCamera = gsc->mainCamera;
  gc->frontCamera = gsc->infrontCamera;
  gc->bottom = hud.bottom;
  gc->generator = grid;
  gc->hexGenerator = hex;
  gc->circularMazeGenerator = circular;
  gc->clearLayer = clear;
  gc->rewardLayer = reward;
  gc->howToPlayLayer = howTo;
  gc->hintButton = hud.hintButton;
  gc->moveCenterButton = hud.moveCenterButton;
  gc->gridPlayer = gsc->gridPlayer;
  gc->hexPlayer = gsc->hexPlayer;
  gc->circularPlayer = gsc->circularPlayer;
  gc->target = target;
  gc->aStar = gsc->aStar;
  gc->hintLine = hintLine;
  gc->progressBar = hud.progressBar;
  // A separate sound source on the controller's own object, so the warning does not share a source
  // with the tokens' tick and step sounds.
  auto* warning = gcObject->addComponent<engine::SoundSource>();
  warning->setClip("sounds/time_warning");
  gc->progressBarAudio = warning;
  gc->star_0 = hud.stars[0];
  gc->star_1 = hud.stars[1];
  gc->star_2 = hud.stars[2];
  gc->timerText = hud.timerText;
  gc->stageText = hud.stageText;
  gc->loadingText = hud.loadingText;
  gc->cameraDirector.topBars = hud.top;
  gc->cameraDirector.bottomBars = hud.bottomBar;
  for (BoardBuilder* b : {static_cast<BoardBuilder*>(grid), static_cast<BoardBuilder*>(hex),
                          static_cast<BoardBuilder*>(circular)})
    b->onBoardCreated = [gsc, gc](Maze* m) {
      // This assignment replaces the callback set in makeBuilder, so gsc->maze has to be set here
      // again. RemoveMazeCell relies on it to find the board it destroys.
      gsc->maze = m->gameObject();
      gc->maze = m;
    };

  // Nothing of the game screen shows until a game mode starts.
  for (GameObject* go : {gsc->bgCamera->gameObject(),
                         gsc->mainCamera->gameObject(),
                         gsc->minimapCamera->gameObject(),
                         gsc->infrontCamera->gameObject(),
                         gsc->bg,
                         gsc->navBar,
                         gsc->gridMazeGenerator,
                         gsc->hexMazeGenerator,
                         gsc->circularMazeGenerator,
                         gsc->aStar,
                         gsc->gridPlayer,
                         gsc->hexPlayer,
                         gsc->circularPlayer,
                         gsc->target,
                         gsc->hintLine,
                         gsc->canvas,
                         gsc->bottom,
                         gsc->gamePauseLayer,
                         gsc->gameClearLayer,
                         gsc->gameController,
                         gsc->gestureController,
                         gsc->mazeSVG})
    go->setActive(false);
  // A component's enabled flag is separate from its object's active flag, so activating a token
  // does not by itself set its Player going. EnableScreen turns the SwipeManager back on, but not
  // the Player. Neither result is tested for null: a token must come with both components.
  for (GameObject* tok : {gsc->gridPlayer, gsc->hexPlayer, gsc->circularPlayer}) {
    tok->getComponent<Player>()->setEnabled(false);
    tok->getComponent<SwipeManager>()->setEnabled(false);
  }
}

// Starts level gameIdx of the given kind, whether or not the game set is loaded. Index, category
// and scene must be in GameHelper before the event or the load, because the controllers start from
// them.
void StartLevel(engine::Engine& eng, MazeKind kind, int gameIdx) {
  using Mode = pEventBus::ScreenEvent::Mode;
  const bool madeSound = PlayServices::Ensure();
  PlayServices::EnsureAdBridge();
  GameHelper::gameData();
  // Music is started only when Ensure returned true, so going from level to level does not start
  // the clip over. The cast yields null for any other kind of sound controller, and then nothing
  // is played.
  if (madeSound && GameHelper::IsBGMOn())
    if (auto* s = dynamic_cast<SoundController*>(GameHelper::soundController)) s->PlayCurrentClip();
  GameHelper::currentGameIdx = gameIdx;
  GameHelper::currentCategory = CategoryOf(kind);
  const GameHelper::GameScene scene = kind == MazeKind::Grid  ? GameHelper::GameScene::GridGame
                                      : kind == MazeKind::Hex ? GameHelper::GameScene::HexGame
                                                              : GameHelper::GameScene::CircularGame;
  // The same choice as above in the event's terms: scene is read by GameSceneController::start,
  // mode is sent to a running controller. A new maze kind needs an entry in both, or it falls
  // through to circular.
  const Mode mode = kind == MazeKind::Grid  ? Mode::StartGridGame
                    : kind == MazeKind::Hex ? Mode::StartHexGame
                                            : Mode::StartCircularGame;
  engine::SceneManager& scenes = eng.scenes();
  Register(scenes);
  // With the set loaded, the controller's start is not counted on to run again, so the event does
  // the switching.
  if (scenes.getScene(kSetName)) {
    scenes.setActiveScene(kSetName);
    GameHelper::currentScene = scene;
    pEventBus::EventBus<pEventBus::ScreenEvent>::Raise({mode});
    return;
  }
  // Not loaded yet: the game set starts the screen of the current kind by itself.
  GameHelper::currentScene = scene;
  // While Launch is loaded the set is added beside it and then made the active scene, so Launch
  // stays loaded. Otherwise a plain load is used.
  if (scenes.getScene("Launch")) {
    scenes.loadAdditive(kSetName);
    scenes.setActiveScene(kSetName);
  } else {
    scenes.load(kSetName);
  }
}

}  // namespace GameScreen
