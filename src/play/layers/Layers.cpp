// The makers of the overlay layers: what each layer looks like and where its
// parts sit, on a canvas 3120 units high (1440 wide on a 1080 x 2340 phone).
#include "play/layers/Layers.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/Localized.h"
#include "play/layers/ConfettiController.h"
#include "play/layers/GameClearLayer.h"
#include "play/layers/GameEndLayer.h"
#include "play/layers/GamePauseLayer.h"
#include "play/layers/HowToPlayLayer.h"
#include "play/layers/LayerLook.h"
#include "play/layers/RewardLayer.h"
#include "play/look/Look.h"

using namespace LayerLook;
using engine::Vec2;

namespace {

// Anchor at the middle of the parent's top edge: offsets from it run downwards as negative y.
const Vec2 kTop{0.5f, 1.0f};
// The end layer's two buttons side by side.
constexpr float kEndButtonText = 72;
const Vec2 kMiddle{0.5f, 0.5f};

// The key is the English wording itself, so rewording a text in this file also changes the key it
// is looked up by.
std::string T(const char* key) {
  return Localized::GetString(key);
}

// A line of text hanging from the top of `parent`.
engine::ui::Label* Text(engine::GameObject* parent, const char* name, const std::string& text,
                        float y, float size, engine::Color c, float width = 1100) {
  // The pivot is the middle, so `y` is the centre of the line and not its top. The box is 1.6
  // times the text size high: 240 units for a title of 150.
  auto* rt = node(name, parent, kTop, kMiddle, {0, y}, {width, size * 1.6f});
  return label(rt->gameObject(), text, size, c);
}

// A star of the clear layer over its dim socket.
engine::ui::Image* Star(engine::GameObject* parent, const char* name, Vec2 pos, float size) {
  // The socket is 85% of the star's size, 272 units under a star of 320, so a fully grown star
  // covers it.
  auto* socket =
      node(std::string(name) + "Socket", parent, kTop, kMiddle, pos, {size * 0.85f, size * 0.85f});
  picture(socket->gameObject(), "star", {kLostStar.r, kLostStar.g, kLostStar.b, 0.55f});
  auto* rt = node(name, parent, kTop, kMiddle, pos, {size, size});
  engine::ui::Image* star = picture(rt->gameObject(), "star", kGold);
  // The star starts both transparent and at scale zero, which leaves just the socket to be seen.
  // Whoever reveals the star has to raise both values; one alone still shows nothing.
  star->color.a = 0;
  rt->transform().setLocalScale(0.0f);
  return star;
}

}  // namespace

// ---------------------------------------------------------------- clear layer

GameClearLayer* makeGameClearLayer(engine::GameObject* parent) {
  engine::GameObject* go = layerRoot("GameClearLayer", parent, kClearOrder);
  auto* layer = go->addComponent<GameClearLayer>();
  engine::GameObject* c = card("card", go, kMiddle, {0, 60}, {1240, 1680})->gameObject();
  layer->card = c;
  Text(c, "Title", T("Level clear!"), -150, kHeading, kGold);
  layer->levelText = Text(c, "levelText", "Level 1", -320, kTitle, kLavender);
  layer->leftStar = Star(c, "leftStar", {-330, -700}, 320);
  layer->rightStar = Star(c, "rightStar", {330, -700}, 320);
  // The outer stars reach inwards to x = -170 and 170 while this one spans -200 to 200, so their
  // boxes overlap by 30 units on each side. It also sits 80 units higher, which gives the three
  // their arch.
  layer->centerStar = Star(c, "centerStar", {0, -620}, 400);

  auto* result = node("Result", c, kTop, kMiddle, {0, -1060}, {1060, 250});
  // A corner of 125 is half the height of 250, which makes the ends full half circles. The two
  // numbers have to change together.
  panel(result->gameObject(), kInset, 125)->raycastTarget = false;
  // The offsets below count from the middle of the strip, which reaches 530 to either side. Clock
  // -445 to -335, time -330 to -10, coin 75 to 205, amount 210 to 510: there are only 5 units
  // between each icon and its text, so a wider box needs its neighbour moved.
  auto* clock = node("ClockIcon", result->gameObject(), kMiddle, kMiddle, {-390, 0}, {110, 110});
  picture(clock->gameObject(), "clock", kPaleBlue);
  auto* time = node("timeText", result->gameObject(), kMiddle, kMiddle, {-170, 0}, {320, 160});
  layer->timeText = label(time->gameObject(), "00:00", kHeading, kPaleBlue);
  auto* coin = node("CoinIcon", result->gameObject(), kMiddle, kMiddle, {140, 0}, {130, 130});
  picture(coin->gameObject(), "coin");
  auto* coins = node("coinText", result->gameObject(), kMiddle, kMiddle, {360, 0}, {300, 160});
  layer->coinText = label(coins->gameObject(), "0", kHeading, kGold);

  // The button row is as wide as the list button: with the next button its
  // left padding of -250 moves the pair so it stands centred; alone, the
  // zero padding centres the list button.
  auto* row = node("bottomLayout", c, kTop, kMiddle, {0, -1420}, {440, 210});
  auto* h = row->gameObject()->addComponent<engine::ui::HorizontalLayoutGroup>();
  h->spacing = 60;
  h->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  // Worked through: the pair is 440 + 60 + 440 = 940 wide and starts at -250 from the row's left
  // edge, so it ends at 690. Its middle is 220, the middle of the 440 wide row. A change of button
  // width or spacing needs a new padding.
  h->padding.left = GameClearLayer::kRowPaddingWithNext;
  layer->bottomLayout = h;
  layer->listButton = button("listButton", row->gameObject(), kMiddle, {0, 0}, {440, 210}, kButton,
                             "list", T("List"), 70);
  layer->nextButton = button("nextButton", row->gameObject(), kMiddle, {0, 0}, {440, 210}, kGold,
                             "next", T("Next"), 70);

  auto* sound = go->addComponent<engine::SoundSource>();
  sound->setClip("sounds/star");
  layer->audio = sound;
  // Turns off the canvas alone. The object stays active, unlike that of the reward, how-to-play
  // and end layers.
  hide(go);
  return layer;
}

// ---------------------------------------------------------------- pause layer

GamePauseLayer* makeGamePauseLayer(engine::GameObject* parent) {
  engine::GameObject* go = layerRoot("GamePauseLayer", parent, kPauseOrder);
  auto* layer = go->addComponent<GamePauseLayer>();
  // The card hangs from the top; the layer sizes it to its buttons.
  auto* cardRt = card("card", go, kTop, {0, -500}, {1160, 1200});
  // card() sets a centred pivot, with which the top edge would stand at -500 + 600 = 100, above
  // the screen. With the pivot on the top edge, -500 is where the card begins, and a new height
  // moves its lower edge only.
  cardRt->pivot = {0.5f, 1.0f};
  layer->card = cardRt->gameObject();
  Text(cardRt->gameObject(), "Title", T("Paused"), -170, kTitle, kLavender);

  // The button column is a child of the root, not of the card, so resizing or scaling the card
  // leaves the buttons as they are. It is made after the card because it has to lie over it.
  auto* p = fill("panel", go);
  auto* v = p->gameObject()->addComponent<engine::ui::VerticalLayoutGroup>();
  v->childAlignment = engine::ui::TextAnchor::UpperCenter;
  layer->panel = v;
  struct Entry {
    const char* name;
    const char* icon;
    const char* caption;
    engine::Color face;
  };
  // The order is both the order of the column and the meaning of made[0] to made[2] below, so a
  // moved entry needs its assignment moved too. Continuing is the same as closing this layer,
  // hence the name closeButton on the first.
  const Entry entries[3] = {{"closeButton", "play", "Continue", kGold},
                            {"restartButton", "restart", "Restart", kButton},
                            {"listButton", "list", "Stage list", kButton}};
  engine::ui::Button* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The slot, not the button, is the layout group's direct child, so the group places the slot
    // and the button keeps its own offset inside. A button 230 high centred at -115 has its top
    // edge flush with the slot's.
    auto* slot = node(std::string(entries[i].name) + "Slot", p->gameObject(), kTop, kTop, {0, 0},
                      {900, 1700});
    made[i] = button(entries[i].name, slot->gameObject(), kTop, {0, -115}, {900, 230},
                     entries[i].face, entries[i].icon, T(entries[i].caption));
  }
  layer->closeButton = made[0];
  layer->restartButton = made[1];
  layer->listButton = made[2];
  hide(go);
  return layer;
}

// ---------------------------------------------------------------- reward layer

RewardLayer* makeRewardLayer(engine::GameObject* parent) {
  engine::GameObject* go = layerRoot("RewardLayer", parent, kRewardOrder);
  auto* layer = go->addComponent<RewardLayer>();
  engine::GameObject* c = card("card", go, kMiddle, {0, 80}, {1200, 1500})->gameObject();
  layer->card = c;
  Text(c, "Title", T("Need more coins?"), -250, kHeading, kLavender, 1000);
  auto* coin = node("Coin", c, kTop, kMiddle, {-110, -510}, {260, 260});
  picture(coin->gameObject(), "coin");
  auto* plus = node("Reward", c, kTop, kMiddle, {150, -510}, {300, 220});
  // The amount is plain text and appears again in the sentence below. The price of a hint is
  // likewise written out there and in the how-to-play steps, so a change of either number has to
  // reach every one of these texts.
  label(plus->gameObject(), "+50", kTitle, kGold);
  auto* body = node("Body", c, kTop, kMiddle, {0, -860}, {1000, 360});
  auto* text = label(body->gameObject(),
                     T("A hint costs 100 coins. Watch a short video and get 50 coins for free."),
                     kCaption, kLavender);
  // The sentence is longer than the 1000 unit box, so it has to break into lines.
  text->wrap = true;
  text->lineSpacing = 1.15f;
  layer->rewardButton =
      button("rewardButton", c, kTop, {0, -1240}, {820, 230}, kGold, "play", T("Watch video"));
  layer->closeButton = closeCross(c);
  // With the canvas off as well as the object, switching the object on draws nothing by itself.
  // RewardLayer::Show relies on a separate step for that: it activates, hides, and calls show a
  // moment later.
  hide(go);
  go->setActive(false);
  return layer;
}

// ---------------------------------------------------------------- how to play

HowToPlayLayer* makeHowToPlayLayer(engine::GameObject* parent) {
  engine::GameObject* go = layerRoot("HowToPlayLayer", parent, kHowToPlayOrder);
  auto* layer = go->addComponent<HowToPlayLayer>();
  // The panel spans the screen above the close button; its top edge follows
  // the screen's shape (Refresh).
  auto* p = fill("panel", go, 0, 640, 0, 0);
  layer->panel = p->gameObject();
  auto* c = fill("card", p->gameObject(), 70, 0, 70, 300);
  // Edge and face are built by hand because card() takes a fixed size, while this card stretches
  // with the panel.
  auto* edge = fill("Edge", c->gameObject(), -8, -8, -8, -8);
  panel(edge->gameObject(), kCardEdge, kCorner + 8)->raycastTarget = false;
  auto* face = fill("Face", c->gameObject());
  panel(face->gameObject(), kCard)->raycastTarget = false;
  Text(c->gameObject(), "Title", T("How to play"), -150, kHeading, kGold);

  struct Step {
    const char* picture;
    const char* text;
  };
  const Step steps[5] = {
      {"howto_swipe",
       "Swipe to send your character along the path. It runs on by itself until the next turn or "
       "fork."},
      {"howto_trail",
       "The path you take is painted behind you, so you always see where you have been."},
      {"howto_back",
       "Took a wrong turn? Swipe back the way you came and the paint disappears again."},
      {"howto_stars",
       "Reach the goal before the time bar runs out. The faster you are, the more stars you keep."},
      {"howto_hint",
       "Stuck? Tap the hint button for 100 coins and a golden line shows you the way."},
  };
  // The steps share the card below the title, one band each.
  auto* list = fill("Steps", c->gameObject(), 40, 50, 40, 290);
  // The count 5 stands in the array, in this loop and in the two divisions by 5.0f; a further step
  // needs all of them changed.
  for (int i = 0; i < 5; ++i) {
    engine::GameObject* band =
        engine::GameObject::create("Step" + std::to_string(i + 1), list->gameObject());
    auto* rt = band->addComponent<engine::RectTransform>();
    // Bands run from the top down: step 0 takes heights 0.8 to 1.0 of the list and step 4 takes 0
    // to 0.2. With a zero sizeDelta each band is exactly its anchored share, whatever the screen's
    // height.
    rt->setAnchors({0, 1.0f - (i + 1) / 5.0f}, {1, 1.0f - i / 5.0f});
    rt->sizeDelta = {0, 0};
    // The picture covers x 10 to 250 and the text begins at 290, which leaves a gap of 40. A
    // larger picture needs a larger left margin below.
    auto* pic = node("Picture", band, {0, 0.5f}, {0, 0.5f}, {10, 0}, {240, 240});
    picture(pic->gameObject(), steps[i].picture);
    auto* t = fill("Text", band, 290, 0, 10, 0);
    auto* l = label(t->gameObject(), T(steps[i].text), kCaption, kLavender);
    l->wrap = true;
    l->hAlign = engine::TextRenderer::HAlign::Left;
    l->lineSpacing = 1.1f;
  }
  // Anchored to the bottom edge of the root, the button covers heights 335 to 565 and so ends 75
  // units below the panel, which starts at 640.
  layer->closeButton =
      button("closeButton", go, {0.5f, 0}, {0, 450}, {780, 230}, kGold, "", T("Got it!"));
  // Called after the panel is stored, since Refresh moves the panel's top edge.
  layer->Refresh();
  go->setActive(false);
  return layer;
}

// ---------------------------------------------------------------- end layer

GameEndLayer* makeGameEndLayer(engine::GameObject* parent) {
  engine::GameObject* go = layerRoot("GameEndLayer", parent, kEndOrder);
  auto* layer = go->addComponent<GameEndLayer>();
  auto* p = fill("panel", go);
  layer->panel = p->gameObject();
  engine::GameObject* c =
      card("card", p->gameObject(), kMiddle, {0, 0}, {1200, 1460})->gameObject();
  auto* heart = node("Heart", c, kTop, kMiddle, {0, -190}, {170, 170});
  picture(heart->gameObject(), "heart", {1.0f, 0.61f, 0.72f, 1});
  Text(c, "Title", T("Leaving already?"), -380, kHeading, kLavender);
  auto* body = node("Body", c, kTop, kMiddle, {0, -590}, {1000, 240});
  auto* text = label(body->gameObject(), T("If you enjoy Trail Maze, a rating helps us a lot."),
                     kCaption, kLavender);
  text->wrap = true;
  // Wide enough for the longest caption ("평가하기", "評価する") beside its icon.
  layer->reviewButton = button("reviewButton", c, kTop, {-280, -930}, {530, 220}, kGold, "star",
                               T("Rate"), kEndButtonText);
  // The two buttons span -545 to -15 and 15 to 545. Together with the gap of 30 that is 1090, the
  // width of the button below, so the outer edges line up.
  layer->quitButton = button("quitButton", c, kTop, {280, -930}, {530, 220}, kButton, "door",
                             T("Quit"), kEndButtonText);
  // Keeping on playing is the card's own last row, under the other two.
  layer->closeButton =
      button("closeButton", c, kTop, {0, -1200}, {1090, 220}, kButton, "", T("Keep playing"));
  // The layout runs last, once the panel and all three buttons are in their fields, and while the
  // object is still active.
  layer->Layout();
  hide(go);
  go->setActive(false);
  return layer;
}

// ---------------------------------------------------------------- confetti

namespace {

const std::vector<engine::Color> kConfettiColors = {kGold, engine::Color::rgb255(255, 155, 184),
                                                    kPaleBlue, kLavender,
                                                    engine::Color::rgb255(61, 220, 151)};

// Makes one effect with the settings the paper scraps share and leaves its object off. Counts,
// speeds and lifetimes are left to the caller, who may also overwrite what is set here. The
// rectangle of 10 x 10 merely marks the anchor point; the area the particles come from is emitBox.
engine::ui::ParticleEmitter* Effect(engine::GameObject* parent, int index, Vec2 anchor) {
  engine::GameObject* go = engine::GameObject::create("Confetti_" + std::to_string(index), parent);
  auto* rt = go->addComponent<engine::RectTransform>();
  rt->setAnchors(anchor);
  rt->sizeDelta = {10, 10};
  auto* fx = go->addComponent<engine::ui::ParticleEmitter>();
  fx->main.colors = kConfettiColors;
  fx->main.shape = engine::ui::ParticleShape::Rectangle;
  fx->main.flutter = 2.5f;
  fx->main.angularVelocity = {-360, 360};
  fx->main.startRotation = {0, 360};
  go->setActive(false);
  return fx;
}

}  // namespace

ConfettiController* ensureConfetti() {
  // Looks for the name first and the component second. An object of that name without the
  // component does not count, and a new controller is then made.
  if (auto* found = engine::GameObject::findInLoadedScenes("ConfettiController", true))
    if (auto* c = found->getComponent<ConfettiController>()) return c;
  engine::GameObject* go = Look::canvasRoot("ConfettiController", kConfettiOrder)->gameObject();
  auto* controller = go->addComponent<ConfettiController>();
  auto* sound = go->addComponent<engine::SoundSource>();
  sound->setClip("sounds/confetti");
  controller->_audioSource = sound;

  // 0: a fountain from the bottom edge.
  auto* burst = Effect(go, 0, {0.5f, 0.0f});
  burst->main.duration = 0.15f;
  burst->main.burstCount = 170;
  burst->main.rateOverTime = 0;
  burst->main.startLifetime = {2.2f, 3.0f};
  burst->main.startSpeed = {2600, 3900};
  burst->main.startSize = {26, 46};
  burst->main.gravity = 2300;
  burst->main.drag = 0.9f;
  // Directions are in degrees with 0 pointing up; the shower below uses 180 to fall.
  burst->main.direction = 0;
  burst->main.spread = 32;
  burst->main.emitBox = {1200, 10};
  // 1: a shower from the top of the screen.
  auto* rain = Effect(go, 1, {0.5f, 1.0f});
  // Over its 1.3 seconds this gives 40 pieces at once and 150 a second after that, about 40 + 195
  // = 235.
  rain->main.duration = 1.3f;
  rain->main.burstCount = 40;
  rain->main.rateOverTime = 150;
  rain->main.startLifetime = {2.4f, 3.2f};
  rain->main.startSpeed = {250, 650};
  rain->main.startSize = {24, 42};
  rain->main.gravity = 420;
  rain->main.direction = 180;
  rain->main.spread = 14;
  // Wider than the 1440 units of a tall phone's canvas, so the shower reaches 130 units past
  // either side and leaves no bare edges.
  rain->main.emitBox = {1700, 20};
  // 2: golden stars bursting from behind the result card.
  auto* stars = Effect(go, 2, {0.5f, 0.62f});
  stars->main.duration = 0.12f;
  stars->main.burstCount = 110;
  stars->main.rateOverTime = 0;
  stars->main.startLifetime = {1.5f, 2.3f};
  stars->main.startSpeed = {900, 2100};
  stars->main.startSize = {34, 62};
  stars->main.gravity = 1100;
  stars->main.drag = 1.2f;
  stars->main.spread = 180;
  // Shape, flutter and colours replace the paper settings that Effect has already written, so
  // these lines must follow its call.
  stars->main.shape = engine::ui::ParticleShape::Star;
  stars->main.flutter = 0;
  stars->main.colors = {kGold, engine::Color::rgb255(255, 241, 176),
                        engine::Color::rgb255(254, 192, 9)};
  // The list order matches the numbers in the object names: position 1 is Confetti_1, the shower.
  controller->confetti = {burst, rain, stars};
  // Surviving a change of screens is what lets the lookup at the top find this object again
  // instead of building a second one.
  go->keepAlive();
  return controller;
}
