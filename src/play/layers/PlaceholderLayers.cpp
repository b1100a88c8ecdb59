// PLACEHOLDER — to be replaced by the overlay layers' own implementation.
// Plain working versions of the four game-screen layers and their makers, so
// the game screen can be played end to end before the real layers land.
// Whoever lands the real layers deletes this file.
#include <string>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/HouseAds.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/DateHelper.h"
#include "foundation/GameEvent.h"
#include "foundation/Localized.h"
#include "player/Player.h"
#include "player/SwipeManager.h"
#include "play/GameUi.h"
#include "play/gestures/GestureController.h"
#include "play/layers/GameClearLayer.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/Layers.h"
#include "play/layers/RewardLayer.h"

using pEventBus::EventBus;
using pEventBus::GameEvent;

namespace {

// Sends one game event carrying only a state, the way the layers here announce themselves to the
// rest of the game.
void Raise(GameEvent::State s) {
  GameEvent e;
  e.state = s;
  EventBus<GameEvent>::Raise(e);
}

// Finds the canvas on the component's own object. Callers check the result for null before they
// switch it.
engine::Canvas* CanvasOf(const engine::Component* c) { return c->gameObject()->getComponent<engine::Canvas>(); }

// The layer object: its own canvas over the game screen, a dimmed backdrop
// that keeps taps from what lies below, and a centred panel.
engine::GameObject* LayerObject(const char* name, engine::GameObject* parent, int order, engine::GameObject*& panelOut,
                                float panelHeight) {
  // The returned root holds the canvas and later the layer component, while panelOut receives the
  // centred panel on which the makers place their texts and buttons. The order decides which layer
  // covers which: pause 100, reward 105, clear 110, how-to-play 120.
  engine::GameObject* go = engine::GameObject::create(name, parent);
  auto* canvas = go->addComponent<engine::Canvas>();
  canvas->sortingOrder = order;
  go->addComponent<engine::RectTransform>();
  auto* dim = GameUi::fill("Dim", go);
  // Corner radius 0 keeps the backdrop square, so it covers the screen right into its corners.
  GameUi::panel(dim->gameObject(), {0.06f, 0.04f, 0.12f, 0.72f}, 0);
  auto* panel = GameUi::node("panel", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1100, panelHeight});
  GameUi::panel(panel->gameObject(), GameUi::kPanel);
  panelOut = panel->gameObject();
  return go;
}

engine::ui::Label* Text(engine::GameObject* parent, const char* name, const std::string& text, float y, float size,
                        engine::Color c) {
  // Anchored to the top middle of the parent with the pivot in its own middle, so y is negative
  // and measures down from the panel's top edge to the text's centre. The box is half as high
  // again as the text: size 100 gives 150.
  auto* rt = GameUi::node(name, parent, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {1000, size * 1.5f});
  return GameUi::label(rt->gameObject(), text, size, c);
}

engine::ui::Button* TextButton(engine::GameObject* parent, const char* name, const std::string& caption, float y,
                               engine::Color face = GameUi::kPanelLight) {
  // Placed like Text, by its centre. The corner radius of 100 is half the height of 200, which
  // makes both ends fully round.
  auto* rt = GameUi::node(name, parent, {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {760, 200});
  auto* b = GameUi::button(rt->gameObject(), face, 100);
  auto* t = GameUi::fill("Text", rt->gameObject());
  // The caption turns dark on a gold face and stays lavender on the others, so that it can be read
  // on both.
  GameUi::label(t->gameObject(), caption, GameUi::kBody, face == GameUi::kGold ? GameUi::kNight : GameUi::kLavender);
  return b;
}

}  // namespace

// ---------------------------------------------------------------- clear layer

void GameClearLayer::Show(int level, int timeSec, int score, int coin, float delay) {
  // Nothing changes until the delay has passed; the arguments are captured by value, so the
  // results shown are those of the call. ClearCompleted therefore also goes out after the delay,
  // just before the layer appears.
  after(delay, [=, this] {
    Raise(GameEvent::State::ClearCompleted);
    // At game index 199 the next button is hidden and the list button remains as the way on. The
    // state is set again on each Show, so the button returns for other indexes.
    if (nextButton) nextButton->gameObject()->setActive(GameHelper::currentGameIdx != 199);
    if (auto* c = CanvasOf(this)) c->setEnabled(true);
    if (levelText) levelText->setText("Level " + std::to_string(level));
    if (timeText) timeText->setText(DateHelper::SecToDigitalClock(timeSec));
    if (coinText) coinText->setText(std::to_string(coin));
    // The order here is the order of lighting, not of position: a score of 1 lights the left star,
    // 2 adds the right one and 3 the centre one. A score of 0 leaves all three in the lost colour.
    engine::ui::Image* stars[3] = {leftStar, rightStar, centerStar};
    for (int i = 0; i < 3; ++i)
      if (stars[i]) stars[i]->color = i < score ? GameUi::kGold : GameUi::kLostStar;
  });
}

void GameClearLayer::Dismiss() {
  if (auto* c = CanvasOf(this)) c->setEnabled(false);
}

bool GameClearLayer::isShown() const {
  auto* c = CanvasOf(this);
  return c && c->isActiveAndEnabled();
}

// Connects the buttons to their actions. The makers assign the button fields after adding the
// component, and a field left null is skipped.
void GameClearLayer::start() {
  if (listButton)
    listButton->onClick = [this] {
      GameHelper::UnloadGameScene();
      Dismiss();
    };
  if (nextButton)
    nextButton->onClick = [this] {
      // With an advertisement ready it is shown first, and the move to the next level follows
      // 0.085 s later. Without a service or a ready advertisement the same two steps run at once,
      // so the button works either way.
      if (GameHelper::adService && GameHelper::adService->isReady()) {
        GameHelper::adService->ShowInterstitialAd(InterstitialReason::Next);
        after(0.085f, [this] {
          Raise(GameEvent::State::GoToNext);
          Dismiss();
        });
      } else {
        Raise(GameEvent::State::GoToNext);
        Dismiss();
      }
    };
}

// Positions are button centres, 100 units from their edges. NEXT at -1120 spans 1020 to 1220 below
// the panel's top and LIST at -1350 spans 1250 to 1450, which leaves 30 between them and 50 to the
// bottom of the 1500-unit panel.
GameClearLayer* makeGameClearLayer(engine::GameObject* parent) {
  engine::GameObject* panel = nullptr;
  engine::GameObject* go = LayerObject("GameClearLayer", parent, 110, panel, 1500);
  auto* layer = go->addComponent<GameClearLayer>();
  layer->levelText = Text(panel, "levelText", "Level 1", -160, GameUi::kTitle, GameUi::kLavender);
  const char* names[3] = {"leftStar", "centerStar", "rightStar"};
  const float xs[3] = {-260, 0, 260};
  engine::ui::Image* stars[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger, 260 against 210, and sits 50 units higher than its neighbours.
    auto* rt = GameUi::node(names[i], panel, {0.5f, 1}, {0.5f, 0.5f}, {xs[i], i == 1 ? -420.0f : -470.0f},
                            {i == 1 ? 260.0f : 210.0f, i == 1 ? 260.0f : 210.0f});
    stars[i] = GameUi::picture(rt->gameObject(), "star", GameUi::kGold);
  }
  // This array runs from left to right, unlike the one in Show, so index 1 is the centre star.
  layer->leftStar = stars[0];
  layer->centerStar = stars[1];
  layer->rightStar = stars[2];
  layer->timeText = Text(panel, "timeText", "00:00", -700, GameUi::kHeading, GameUi::kPaleBlue);
  layer->coinText = Text(panel, "coinText", "0", -860, GameUi::kHeading, GameUi::kGold);
  layer->nextButton = TextButton(panel, "nextButton", "NEXT", -1120, GameUi::kGold);
  layer->listButton = TextButton(panel, "listButton", "LIST", -1350);
  // Only the canvas goes off. The object stays active, and Show has just the canvas to switch on.
  go->getComponent<engine::Canvas>()->setEnabled(false);
  return layer;
}

// ---------------------------------------------------------------- pause layer

void GamePauseLayer::Show() {
  Raise(GameEvent::State::PauseGame);
  if (auto* c = CanvasOf(this)) c->setEnabled(true);
}

// Raises ResumeGame on every call, even when the layer is already hidden, so call it only to end a
// pause.
void GamePauseLayer::Dismiss() {
  Raise(GameEvent::State::ResumeGame);
  if (auto* c = CanvasOf(this)) c->setEnabled(false);
}

bool GamePauseLayer::isShown() const {
  auto* c = CanvasOf(this);
  return c && c->isActiveAndEnabled();
}

void GamePauseLayer::start() {
  if (restartButton)
    restartButton->onClick = [this] {
      // Dismiss comes first, so ResumeGame is raised before RestartGame. The list button below
      // leaves the scene without raising ResumeGame.
      Dismiss();
      Raise(GameEvent::State::RestartGame);
    };
  if (listButton) listButton->onClick = [] { GameHelper::UnloadGameScene(); };
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}

GamePauseLayer* makeGamePauseLayer(engine::GameObject* parent) {
  engine::GameObject* panel = nullptr;
  engine::GameObject* go = LayerObject("GamePauseLayer", parent, 100, panel, 1100);
  auto* layer = go->addComponent<GamePauseLayer>();
  Text(panel, "Title", "PAUSE", -170, GameUi::kTitle, GameUi::kLavender);
  layer->restartButton = TextButton(panel, "restartButton", "RESTART", -420);
  layer->listButton = TextButton(panel, "listButton", "LIST", -660);
  layer->closeButton = TextButton(panel, "closeButton", "CLOSE", -900, GameUi::kGold);
  go->getComponent<engine::Canvas>()->setEnabled(false);
  return layer;
}

// ---------------------------------------------------------------- reward layer

void RewardLayer::Show() {
  // The object goes on with its canvas off, and the canvas follows 0.01 s later. In between,
  // isShown is still false although ShowRewardLayer has already been raised.
  gameObject()->setActive(true);
  if (auto* c = CanvasOf(this)) c->setEnabled(false);
  after(0.01f, [this] {
    if (auto* c = CanvasOf(this)) c->setEnabled(true);
  });
  Raise(GameEvent::State::ShowRewardLayer);
}

void RewardLayer::Dismiss() {
  if (auto* c = CanvasOf(this)) c->setEnabled(false);
  gameObject()->setActive(false);
  Raise(GameEvent::State::DismissRewardLayer);
}

bool RewardLayer::isShown() const {
  auto* c = CanvasOf(this);
  return c && c->isActiveAndEnabled();
}

void RewardLayer::start() {
  if (rewardButton)
    rewardButton->onClick = [this] {
      engine::HouseAds& ads = engine::HouseAds::instance();
      // With no advertisement ready the player gets a notice and the layer stays open, so the
      // button can be tried again.
      if (!ads.isRewardedReady()) {
        engine::Services::instance().showNotice(Localized::GetString("Please try again in a moment."), 3.5f);
        return;
      }
      // The closing is queued before the advertisement is asked for and happens 0.025 s later,
      // outside this tap handler.
      engine::Timers::after(nullptr, 0.025f, [this] { Dismiss(); });
      ads.showRewarded();
    };
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}

RewardLayer* makeRewardLayer(engine::GameObject* parent) {
  engine::GameObject* panel = nullptr;
  engine::GameObject* go = LayerObject("RewardLayer", parent, 105, panel, 900);
  auto* layer = go->addComponent<RewardLayer>();
  Text(panel, "Title", "+50", -200, GameUi::kTitle, GameUi::kGold);
  layer->rewardButton = TextButton(panel, "rewardButton", "WATCH", -480, GameUi::kGold);
  layer->closeButton = TextButton(panel, "closeButton", "CLOSE", -720);
  // The whole object starts off here, so Show has to activate it before its canvas can appear.
  go->setActive(false);
  return layer;
}

// ---------------------------------------------------------------- how to play

void HowToPlayLayer::Show() {
  // While the layer is open, the player's SwipeManager and the gesture controller's object are
  // off. Dismiss turns the same two back on, so a change to one method needs its counterpart in
  // the other. Either pointer may be null.
  Raise(GameEvent::State::ShowHowToPlayLayer);
  gameObject()->setActive(true);
  if (player)
    if (auto* s = player->getComponent<SwipeManager>()) s->setEnabled(false);
  if (gestureController) gestureController->gameObject()->setActive(false);
}

void HowToPlayLayer::Dismiss() {
  Raise(GameEvent::State::DismissHowToPlayLayer);
  gameObject()->setActive(false);
  if (player)
    if (auto* s = player->getComponent<SwipeManager>()) s->setEnabled(true);
  if (gestureController) gestureController->gameObject()->setActive(true);
}

void HowToPlayLayer::Refresh() {}

// This layer is shown and hidden through its object, not its canvas, so activity is what counts.
// An inactive parent also makes the answer false.
bool HowToPlayLayer::isShown() const { return gameObject()->activeInHierarchy(); }

void HowToPlayLayer::start() {
  if (closeButton) closeButton->onClick = [this] { Dismiss(); };
}

HowToPlayLayer* makeHowToPlayLayer(engine::GameObject* parent) {
  engine::GameObject* panel = nullptr;
  engine::GameObject* go = LayerObject("HowToPlayLayer", parent, 120, panel, 1400);
  auto* layer = go->addComponent<HowToPlayLayer>();
  layer->panel = panel;
  Text(panel, "Title", "HOW TO PLAY", -170, GameUi::kTitle, GameUi::kLavender);
  // The pivot is at the top here, so -300 is the upper edge of the text, not its centre. The box
  // spans 300 to 1000 below the panel's top and ends 100 above the OK button, which starts at
  // 1100.
  auto* body = GameUi::node("Body", panel, {0.5f, 1}, {0.5f, 1}, {0, -300}, {960, 700});
  auto* l = GameUi::label(body->gameObject(),
                          "Swipe to run the token to the next turn.\nSwipe back to walk back.\nReach the target before "
                          "the stars fall.\nA hint shows the way.",
                          GameUi::kBody * 0.8f, GameUi::kLavender);
  l->wrap = true;
  layer->closeButton = TextButton(panel, "closeButton", "OK", -1200, GameUi::kGold);
  // The canvas is left enabled, so activating the object is enough to show the layer.
  go->setActive(false);
  return layer;
}
