/*
 * Runs the settings panel that slides in from the right and writes each choice straight to the
 * save. Show() activates the object and starts a short timer; Opened() then fits the panel, draws
 * it, copies the saved settings into the controls and starts the animations, and Dismiss()
 * reverses this. state_ keeps the two directions apart, and the timer and both tweens are stopped
 * at each change of direction. The choice handlers follow one order: update the controls, store
 * the value, save, then raise a SettingsEvent. Build() creates the objects and fills the fields
 * that awake() and the handlers use.
 */
#include "menus/SettingsCanvas.h"

#include <cmath>

#include "build_config.h"
#include "data/GameHelper.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/SoundSource.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/EventBus.h"
#include "foundation/GameEvent.h"
#include "foundation/SettingsEvent.h"
#include "menus/settings/RichButton.h"
#include "menus/settings/SettingsLook.h"
#include "play/GameController.h"
#include "play/GameUi.h"
#include "play/SoundController.h"
#include "play/layers/HowToPlayLayer.h"
#include "player/TokenFactory.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;
using pEventBus::EventBus;
using pEventBus::GameEvent;
using pEventBus::SettingsEvent;

namespace {

constexpr float kBackdropAlpha = 0.39215687f;  // 100 / 255
constexpr float kMarginY = 120;                // above and below the panel
// The content column is shifted left by half of this, 40 units, which centres it in the part of
// the panel that shows.
constexpr float kOverhang = 80;                // panel width hidden past the right edge
constexpr float kLeftGap = 200;                // screen left of the open panel (with targetX 100)
constexpr float kColumn = 1160;                // width of the panel's content

// Maps every saved number to a valid choice: 0 and 1 stay, and anything else, say 7 or -1, becomes
// 2.
int choiceOf(std::int32_t v) {
  return v == 0 ? 0 : v == 1 ? 1 : 2;
}

// Height over width, so tall screens give larger values. If the size is not known yet, highRatio
// stands in and the division by zero is avoided.
float screenRatio() {
  int w = 0, h = 0;
  engine::engineScreenSize(w, h);
  return (w > 0 && h > 0) ? static_cast<float>(h) / static_cast<float>(w) : GameHelper::highRatio;
}

void raiseSetting(SettingsEvent::State s) {
  EventBus<SettingsEvent>::Raise({s});
}

}  // namespace

// The x where the closed panel waits, on a straight line from 1500 at lowRatio down to 1300 at
// highRatio; halfway between them it is about 1400. Ratios outside that range are not clamped but
// continue the line, and the fraction is cut off toward zero.
std::int32_t SettingsCanvas::InitXFor(float r) {
  const float x =
      (r - GameHelper::lowRatio) * (-200.0f / (GameHelper::highRatio - GameHelper::lowRatio)) +
      1500.0f;
  return static_cast<std::int32_t>(std::trunc(x));
}

engine::Canvas* SettingsCanvas::canvas() const {
  return getComponent<engine::Canvas>();
}

// Switches only the Canvas, not the object: between Show() and Opened() the object is active, so
// that the timer can run, but must not be drawn yet.
void SettingsCanvas::setDrawn(bool on) {
  if (auto* c = canvas()) c->setEnabled(on);
}

// For this and the next two lookups any index other than 0 or 1 gives the third button, and the
// result may be null, so callers check both.
RichButton* SettingsCanvas::lineColorButton(int i) const {
  return i == 0 ? lineColorButton0 : i == 1 ? lineColorButton1 : lineColorButton2;
}
RichButton* SettingsCanvas::effectSoundButton(int i) const {
  return i == 0 ? effectSoundButton0 : i == 1 ? effectSoundButton1 : effectSoundButton2;
}
RichButton* SettingsCanvas::characterButton(int i) const {
  return i == 0 ? characterButton0 : i == 1 ? characterButton1 : characterButton2;
}

float SettingsCanvas::backdropAlpha() const {
  if (!dimmedAreaButton) return 0;
  auto* img = dimmedAreaButton->getComponent<engine::ui::Image>();
  return img ? img->color.a : 0;
}

// The panel reaches past the right edge of the screen, so only its rounded
// left side shows, and leaves the same strip of backdrop on every screen.
void SettingsCanvas::fitPanel() {
  if (!panel) return;
  // Half the screen's width in canvas units, taking its height as MAX_HEIGHT; at a ratio of 2 that
  // is a quarter of MAX_HEIGHT.
  const float halfWidth = GameHelper::MAX_HEIGHT / screenRatio() / 2.0f;
  // With the panel centred on targetX, its right edge lands at targetX + (halfWidth - targetX) +
  // kOverhang, which is 80 units past the screen edge whatever targetX is.
  const float width = 2.0f * (halfWidth - static_cast<float>(targetX)) + 2.0f * kOverhang;
  // At least 1160 + 200 = 1360 units, so the fixed-width content column still fits on narrow
  // screens.
  panel->sizeDelta.x = std::max(width, kColumn + 200.0f);
}

// Puts everything into the closed position: panel at initX, backdrop transparent, nothing drawn.
// initX has to be computed before the panel is placed, and Build() must have set the fields by
// now, because bind() skips controls that are null.
void SettingsCanvas::awake() {
  initX = InitXFor(screenRatio());
  fitPanel();
  if (panel) panel->anchoredPosition.x = static_cast<float>(initX);
  if (dimmedAreaButton)
    if (auto* img = dimmedAreaButton->getComponent<engine::ui::Image>()) img->color.a = 0;
  setDrawn(false);
  bind();
}

// Leaves the published pointer alone if another settings screen has taken its place.
void SettingsCanvas::onDestroy() {
  if (GameHelper::settingsCanvas == this) GameHelper::settingsCanvas = nullptr;
}

void SettingsCanvas::bind() {
  // Despite its name this button sits inside the panel and closes it, just as a tap on the
  // backdrop does.
  if (settingsButton) settingsButton->onClick = [this] { Dismiss(); };
  if (dimmedAreaButton) dimmedAreaButton->onClick = [this] { Dismiss(); };
  if (soundButton && soundButton->button)
    soundButton->button->onClick = [this] {
      // The switch flips first and the saved value is read back from it, so picture and save
      // cannot disagree.
      soundButton->setIsClicked(!soundButton->isClicked());
      GameHelper::gameData().Settings.Sound = soundButton->isClicked();
      GameHelper::Save();
    };
  if (bgmButton && bgmButton->button)
    bgmButton->button->onClick = [this] {
      bgmButton->setIsClicked(!bgmButton->isClicked());
      const bool on = bgmButton->isClicked();
      GameHelper::gameData().Settings.Bgm = on;
      GameHelper::Save();
      // Unlike the sound switch, this one also acts on the running controller, so the music starts
      // or stops at once.
      if (auto* sound = dynamic_cast<SoundController*>(GameHelper::soundController)) {
        if (on)
          sound->Play();
        else
          sound->Stop();
      }
    };
  for (int i = 0; i < 3; ++i) {
    // b and i are captured by value because both are gone by the time the player taps.
    if (RichButton* b = lineColorButton(i); b && b->button)
      b->button->onClick = [this, b, i] { OnToggleLineColor(b, i); };
    if (RichButton* b = effectSoundButton(i); b && b->button)
      b->button->onClick = [this, b, i] { OnToggleEffectSound(b, i); };
    if (RichButton* b = characterButton(i); b && b->button)
      b->button->onClick = [this, b, i] { OnToggleCharacter(b, i); };
  }
  if (howToPlayButton)
    howToPlayButton->onClick = [this] {
      // Closes the panel first, then looks for the running game. Without a GameController or its
      // layer the tap only closes the settings.
      Dismiss();
      engine::Engine* eng = engine::Engine::current();
      GameController* gc = eng ? eng->scenes().findObjectOfType<GameController>() : nullptr;
      if (gc && gc->howToPlayLayer) gc->howToPlayLayer->Show();
    };
}

// Does nothing while the panel is open or opening, but may interrupt a close. The how-to-play
// button is shown or hidden anew each time, since the same screen serves menus and games.
void SettingsCanvas::Show() {
  if (state_ == State::Opening || state_ == State::Open) return;
  if (howToPlayButton) howToPlayButton->gameObject()->setActive(GameHelper::IsGameScene());
  gameObject()->setActive(true);
  EventBus<GameEvent>::Raise({{}, GameEvent::State::ShowSettings});
  state_ = State::Opening;
  // If a close is still running, its fade ends in the step that deactivates the object. It is
  // stopped here so that it cannot hide the panel that is being reopened.
  fade_.kill();
  slide_.kill();
  openTimer_.cancel();
  // Drawing and animation start in Opened(), a moment after the object has become active.
  // Dismiss() cancels this timer.
  openTimer_ = after(0.01f, [this] { Opened(); });
}

// Does not check state_ itself: it relies on Dismiss() having cancelled the timer, or a panel
// closed right after Show() would slide in again.
void SettingsCanvas::Opened() {
  // Fitted again because the screen's size may differ from what awake() saw.
  fitPanel();
  setDrawn(true);
  InitUI();
  if (dimmedAreaButton)
    if (auto* img = dimmedAreaButton->getComponent<engine::ui::Image>())
      fade_ = engine::Tween::fade(this, img->color, kBackdropAlpha, duration)
                  .ease(engine::Ease::InQuad);
  // Only x is animated, and from where the panel stands now, so reopening during a close carries
  // on from that point instead of jumping back to initX.
  if (panel)
    slide_ = engine::Tween::to(
                 this, [p = panel] { return p->anchoredPosition.x; },
                 [p = panel](float v) { p->anchoredPosition.x = v; }, static_cast<float>(targetX),
                 duration)
                 .ease(engine::Ease::OutExpo)
                 .onComplete([this] {
                   // A Dismiss() in the meantime has set Closing, which must stay.
                   if (state_ == State::Opening) state_ = State::Open;
                 });
  else
    state_ = State::Open;
}

// True means the key was used to close the panel. While closed or already closing it returns false
// and leaves the key to the caller.
bool SettingsCanvas::CloseOnBackKey() {
  if (state_ != State::Opening && state_ != State::Open) return false;
  Dismiss();
  return true;
}

// The fade takes half as long as the slide and carries the final step, so the screen is switched
// off midway through the slide's time. On the usual OutExpo curve the panel has by then covered 1
// - 2^-5, about 97 % of its way.
void SettingsCanvas::Dismiss() {
  if (state_ == State::Closed || state_ == State::Closing) return;
  state_ = State::Closing;
  openTimer_.cancel();
  fade_.kill();
  slide_.kill();
  // The state becomes Closed only after the Canvas and the object are off; until then further
  // calls to Dismiss() return early.
  auto finish = [this] {
    setDrawn(false);
    gameObject()->setActive(false);
    state_ = State::Closed;
  };
  // Without a backdrop image an empty tween of the same length runs instead, so that the final
  // step still comes after duration / 2.
  if (auto* img = dimmedAreaButton ? dimmedAreaButton->getComponent<engine::ui::Image>() : nullptr)
    fade_ = engine::Tween::fade(this, img->color, 0.0f, duration / 2.0f)
                .ease(engine::Ease::OutQuad)
                .onComplete(finish);
  else
    fade_ = engine::Tween::value(this, 0, 1, duration / 2.0f, [](float) {}).onComplete(finish);
  if (panel)
    slide_ = engine::Tween::to(
                 this, [p = panel] { return p->anchoredPosition.x; },
                 [p = panel](float v) { p->anchoredPosition.x = v; }, static_cast<float>(initX),
                 duration)
                 .ease(engine::Ease::OutExpo);
  // Raised when the close begins, not when the panel is gone; listeners find the state already at
  // Closing.
  EventBus<GameEvent>::Raise({{}, GameEvent::State::DismissSettings});
}

// Copies the save into the controls without saving or raising events. The marks can take over a
// button's anchoredPosition directly because Build() gives marks and buttons the same parent and
// anchor; changing either would put the marks in the wrong place.
void SettingsCanvas::InitUI() {
  const auto& s = GameHelper::gameData().Settings;
  if (soundButton) soundButton->setIsClicked(s.Sound);
  if (bgmButton) bgmButton->setIsClicked(s.Bgm);
  if (RichButton* b = lineColorButton(choiceOf(s.LineColor)); b && lineColorCheckmark)
    if (auto* rt = b->getComponent<RectTransform>())
      lineColorCheckmark->anchoredPosition.x = rt->anchoredPosition.x;
  // Only the saved choice shows as selected, even when the save was changed
  // since the last opening.
  const int sound = choiceOf(s.EffectSound);
  for (int i = 0; i < 3; ++i)
    if (RichButton* b = effectSoundButton(i)) b->setIsClicked(i == sound);
  // OnToggleEffectSound() needs this to know which button to unlight.
  selectedEffectSoundButton = effectSoundButton(sound);
  if (RichButton* b = characterButton(choiceOf(s.Character)); b && characterCheckmark)
    if (auto* rt = b->getComponent<RectTransform>())
      characterCheckmark->anchoredPosition.y = rt->anchoredPosition.y;
}

// The swatch's own colour becomes the trail colour. Setting and colour are both stored before the
// event goes out, so listeners that read them get the new values.
void SettingsCanvas::OnToggleLineColor(RichButton* button, int idx) {
  if (button == nullptr) return;
  if (lineColorCheckmark)
    if (auto* rt = button->getComponent<RectTransform>())
      lineColorCheckmark->anchoredPosition.x = rt->anchoredPosition.x;
  GameHelper::gameData().Settings.LineColor = idx;
  if (button->image) GameHelper::lineColor = button->image->color;
  GameHelper::Save();
  raiseSetting(SettingsEvent::State::LineColorChange);
}

void SettingsCanvas::OnToggleEffectSound(RichButton* button, int idx) {
  if (button == nullptr) return;
  // The old choice is unlit before the tapped button is flipped. When the player taps the button
  // that is already chosen, it goes off here and on again in the next line, so it stays selected;
  // in the reverse order it would end up unlit.
  if (selectedEffectSoundButton) selectedEffectSoundButton->setIsClicked(false);
  button->setIsClicked(!button->isClicked());
  selectedEffectSoundButton = button;
  GameHelper::gameData().Settings.EffectSound = idx;
  GameHelper::Save();
  raiseSetting(SettingsEvent::State::EffectSoundChange);
  // Let the player hear the choice.
  if (previewSound && GameHelper::IsSoundOn())
    if (auto clip = GameHelper::GetEffectSound()) previewSound->playOneShot(clip);
}

// Works like the trail colour, except that the rows are stacked, so the check mark moves in y and
// keeps its x.
void SettingsCanvas::OnToggleCharacter(RichButton* button, int idx) {
  if (button == nullptr) return;
  if (characterCheckmark)
    if (auto* rt = button->getComponent<RectTransform>())
      characterCheckmark->anchoredPosition.y = rt->anchoredPosition.y;
  GameHelper::gameData().Settings.Character = idx;
  GameHelper::Save();
  raiseSetting(SettingsEvent::State::CharacterChange);
}

// The range check has to come first, as lineColorButton() would answer a bad index with the third
// button. If a swatch is missing, the colour comes from the table the swatches are built from.
engine::Color SettingsCanvas::lineColorButtonColor(int index) const {
  if (index < 0 || index > 2) return Color::white();
  RichButton* b = lineColorButton(index);
  if (b && b->image) return b->image->color;
  return SettingsLook::kLineColors[static_cast<std::size_t>(index)].color;
}

// A canvas bound to a camera is drawn right after that camera, under every
// free canvas, which would put the game screen's bars over the panel. The
// panel stays a free canvas above the screens' own (order 40) and only
// remembers whose screen it is over.
void SettingsCanvas::SetCamera(engine::Camera* camera) {
  camera_ = camera;
}

// ------------------------------------------------------------------ building

namespace {

using namespace GameUi;

// Half of this is also the rows' corner radius, which rounds their ends into full half circles.
constexpr float kRowH = 200;
const Color kInk = Color::rgb255(45, 28, 70);

// A child of the content column, centred horizontally at x, its centre y
// units below the column's top.
RectTransform* at(const std::string& name, GameObject* parent, float x, float yFromTop, Vec2 size) {
  // The offset is negated because y grows upward from the anchor at the top: a row of height 200
  // at 380 spans 280 to 480 below the column's top.
  return node(name, parent, {0.5f, 1}, {0.5f, 0.5f}, {x, -yFromTop}, size);
}

// x and y place the centre of the text box, not the start of the text; left-aligned text begins at
// x - size.x / 2.
engine::ui::Label* caption(GameObject* parent, const std::string& name, const std::string& text,
                           float x, float y, Vec2 size, float fontSize, Color c,
                           engine::ui::TextAnchor align) {
  auto* rt = at(name, parent, x, y, size);
  auto* l = label(rt->gameObject(), text, fontSize, c);
  l->setAlignment(align);
  return l;
}

engine::ui::Image* icon(GameObject* parent, const std::string& name, const std::string& picture,
                        Vec2 pos, float size, Color tint, Vec2 anchor = {0.5f, 0.5f}) {
  auto* rt = node(name, parent, anchor, {0.5f, 0.5f}, pos, {size, size});
  auto* img = rt->gameObject()->addComponent<engine::ui::Image>();
  img->setPicture(SettingsLook::picturePath(picture));
  img->preserveAspect = true;
  img->color = tint;
  // Icons ignore taps, so a tap on one reaches the button behind it.
  img->raycastTarget = false;
  return img;
}

// Starts with the unselected picture. Empty names leave a plain face in the given tint, which is
// how the trail colour swatches are made.
RichButton* richButton(GameObject* go, const std::string& selected, const std::string& unselected,
                       Color tint) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->preserveAspect = true;
  img->color = tint;
  if (!unselected.empty()) img->setPicture(SettingsLook::picturePath(unselected));
  auto* btn = go->addComponent<engine::ui::Button>();
  btn->pressedScale = 0.94f;
  auto* rb = go->addComponent<RichButton>();
  rb->button = btn;
  rb->image = img;
  if (!selected.empty()) rb->selectedImage = SettingsLook::picturePath(selected);
  if (!unselected.empty()) rb->unselectedImage = SettingsLook::picturePath(unselected);
  return rb;
}

// A row with an icon and a caption on the left and an on/off switch on the right.
RichButton* toggleRow(GameObject* column, const std::string& name, const std::string& iconName,
                      const std::string& text, float y) {
  auto* row = at(name + "Row", column, 0, y, {kColumn, kRowH});
  GameUi::panel(row->gameObject(), kPanelLight, kRowH / 2)->raycastTarget = false;
  icon(row->gameObject(), "icon", iconName, {110, 0}, 110, kLavender, {0, 0.5f});
  // The text starts at -40 - 320 = -360 from the row's centre, clear of the icon, whose right edge
  // is at -580 + 110 + 55 = -415.
  caption(row->gameObject(), "caption", text, -40, kRowH / 2, {640, kRowH}, kBody, kLavender,
          engine::ui::TextAnchor::MiddleLeft);
  // Only this switch is a button; the row behind it does not react to taps. It is anchored to the
  // row's right end.
  auto* sw = node(name, row->gameObject(), {1, 0.5f}, {1, 0.5f}, {-30, 0}, {290, 160});
  return richButton(sw->gameObject(), "toggle_on", "toggle_off", {1, 1, 1, 1});
}

void sectionTitle(GameObject* column, const std::string& name, const std::string& text, float y) {
  // The box is 40 narrower than the column, so titles start 20 units in from its left edge.
  caption(column, name, text, 0, y, {kColumn - 40, 110}, kCaption + 10, kPaleBlue,
          engine::ui::TextAnchor::MiddleLeft);
}

}  // namespace

// Lays out the whole panel from top to bottom, with y values counted down from the top of the
// content column. The rows are placed by fixed numbers, so making one taller means moving those
// below it.
SettingsCanvas* SettingsCanvas::Build(GameObject& root) {
  using SettingsLook::Text;
  // awake() of what is made here runs once everything is configured.
  engine::BuildScope scope;
  // Order 40 applies only to a Canvas made here; one that the root already has keeps its own.
  auto* canvas = root.getComponent<engine::Canvas>();
  if (canvas == nullptr) {
    canvas = root.addComponent<engine::Canvas>();
    canvas->sortingOrder = 40;
  }
  if (root.getComponent<RectTransform>() == nullptr) root.addComponent<RectTransform>();
  auto* c = root.addComponent<SettingsCanvas>();
  c->previewSound = root.addComponent<engine::SoundSource>();

  // The dimmed backdrop: a tap on it closes the panel.
  auto* dim = fill("dimmedAreaButton", &root);
  auto* dimImage = dim->gameObject()->addComponent<engine::ui::Image>();
  // Starts transparent, and Opened() fades it in to kBackdropAlpha.
  dimImage->color = {0, 0, 0, 0};
  c->dimmedAreaButton = dim->gameObject()->addComponent<engine::ui::Button>();
  c->dimmedAreaButton->pressedColor = {1, 1, 1, 1};
  c->dimmedAreaButton->highlightedColor = {1, 1, 1, 1};

  // The sliding panel: the full height but a margin, centred on its x.
  auto* p = node("panel", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {static_cast<float>(c->initX), 0},
                 {1400, GameHelper::MAX_HEIGHT - 2 * kMarginY});
  // With the anchors stretched from bottom to top, sizeDelta.y is the difference from the parent's
  // height: -240 leaves 120 units free above and below. It must be set after the anchors, which
  // change its meaning. The width given above is provisional too, as fitPanel() replaces it.
  p->setAnchors({0.5f, 0}, {0.5f, 1});
  p->sizeDelta.y = -2 * kMarginY;
  GameUi::panel(p->gameObject(), kPanel, kCorner * 1.5f);
  c->panel = p;
  // A thin lighter edge along the left side.
  auto* edge = node("edge", p->gameObject(), {0, 0.5f}, {0, 0.5f}, {0, 0}, {14, 0});
  // Runs from 6 % to 94 % of the panel's height, which keeps the strip away from the rounded
  // corners.
  edge->setAnchors({0, 0.06f}, {0, 0.94f});
  edge->sizeDelta = {14, 0};
  GameUi::panel(edge->gameObject(), kPanelLight, 7)->raycastTarget = false;

  // The content column: centred in the part of the panel that shows.
  auto* column = node("content", p->gameObject(), {0.5f, 1}, {0.5f, 1}, {-kOverhang / 2, -90},
                      {kColumn, 2600});

  caption(column->gameObject(), "title", Text("SETTINGS"), -120, 110, {kColumn - 240, 200}, kTitle,
          kLavender, engine::ui::TextAnchor::MiddleLeft);
  auto* close = at("settingsButton", column->gameObject(), kColumn / 2 - 100, 110, {190, 190});
  c->settingsButton = button(close->gameObject(), kPanelLight, 95);
  icon(close->gameObject(), "icon", "close", {0, 0}, 120, kLavender);

  // The two rows span 280 to 480 and 510 to 710, with 30 units between them.
  c->soundButton = toggleRow(column->gameObject(), "soundButton", "speaker", Text("SOUND"), 380);
  c->bgmButton = toggleRow(column->gameObject(), "bgmButton", "music", Text("MUSIC"), 610);

  // Trail colours: three swatches and a ring that moves to the chosen one.
  sectionTitle(column->gameObject(), "lineColorTitle", Text("TRAIL COLOR"), 820);
  const float swatchX[3] = {-360, 0, 360};
  // Holds the addresses of the separate button fields, so that the loop can fill them by index;
  // the order must match lineColorButton(). The two groups below do the same.
  RichButton** colorButtons[3] = {&c->lineColorButton0, &c->lineColorButton1, &c->lineColorButton2};
  for (int i = 0; i < 3; ++i) {
    auto* b = at("lineColorButton" + std::to_string(i), column->gameObject(), swatchX[i], 1000,
                 {230, 230});
    // A plain round face: its colour is the trail colour.
    RichButton* rb = richButton(b->gameObject(), "", "", SettingsLook::kLineColors[i].color);
    rb->image->preserveAspect = false;
    // Half of the 180 side set below, which turns the square into a circle. The ring is 270 wide
    // and so stands 45 units clear of it all round.
    rb->image->cornerRadius = 90;
    b->sizeDelta = {180, 180};
    *colorButtons[i] = rb;
  }
  // Placed on the first swatch for now; InitUI() moves it to the saved one at each opening.
  auto* ring = at("lineColorCheckmark", column->gameObject(), swatchX[0], 1000, {270, 270});
  auto* ringImage = ring->gameObject()->addComponent<engine::ui::Image>();
  ringImage->setPicture(SettingsLook::picturePath("ring"));
  ringImage->preserveAspect = true;
  ringImage->raycastTarget = false;
  c->lineColorCheckmark = ring;

  // Step sounds: three pills with an icon and a caption; the chosen one is lit.
  sectionTitle(column->gameObject(), "effectSoundTitle", Text("STEP SOUND"), 1200);
  RichButton** soundButtons[3] = {&c->effectSoundButton0, &c->effectSoundButton1,
                                  &c->effectSoundButton2};
  for (int i = 0; i < 3; ++i) {
    // Spread a little wider than the swatches: 360 * 1.06 = 381.6. Pills 345 wide then have about
    // 36 units between them, and the outer ones end at 554.1, inside the column's half width of
    // 580.
    auto* b = at("effectSoundButton" + std::to_string(i), column->gameObject(), swatchX[i] * 1.06f,
                 1370, {345, 170});
    RichButton* rb = richButton(b->gameObject(), "choice_on", "choice_off", {1, 1, 1, 1});
    rb->image->preserveAspect = false;
    auto* ic =
        icon(b->gameObject(), "icon", SettingsLook::kEffectSounds[i].icon, {-95, 0}, 90, kLavender);
    auto* capRt = node("caption", b->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 0}, {220, 150});
    auto* cap = label(capRt->gameObject(), Text(SettingsLook::kEffectSounds[i].caption), kCaption,
                      kLavender);
    // The picture pair changes only the pill's face, so this callback recolours the icon and
    // caption to match.
    rb->onShown = [ic, cap](bool on) {
      ic->color = on ? kGold : kLavender;
      cap->color = on ? kGold : kLavender;
    };
    *soundButtons[i] = rb;
  }

  // Characters: one row each with the token and its target; a check mark
  // moves up and down to the chosen row.
  sectionTitle(column->gameObject(), "characterTitle", Text("CHARACTER"), 1570);
  RichButton** charButtons[3] = {&c->characterButton0, &c->characterButton1, &c->characterButton2};
  const float rowY[3] = {1740, 1950, 2160};
  for (int i = 0; i < 3; ++i) {
    // The row's right edge is at 90 + 490 = 580, the column's own edge, and its left edge at -400
    // leaves room for the check mark. Rows 190 high at a spacing of 210 have 20 units between
    // them.
    auto* b = at("characterButton" + std::to_string(i), column->gameObject(), 90, rowY[i],
                 {kColumn - 180, 190});
    auto* face = b->gameObject()->addComponent<engine::ui::Image>();
    face->color = kPanelLight;
    face->cornerRadius = 95;
    auto* btn = b->gameObject()->addComponent<engine::ui::Button>();
    btn->pressedScale = 0.97f;
    // Wired by hand rather than through richButton(), as the face is a plain rounded shape without
    // pictures; the check mark alone shows the choice.
    auto* rb = b->gameObject()->addComponent<RichButton>();
    rb->button = btn;
    rb->image = face;
    auto pic = [&](const char* name, const std::string& path, float x) {
      auto* rt = node(name, b->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {170, 170});
      auto* img = rt->gameObject()->addComponent<engine::ui::Image>();
      img->setPicture(path, 256, 256);
      img->preserveAspect = true;
      img->raycastTarget = false;
    };
    // If no resource controller is published, the pictures come straight from TokenFactory.
    IResourceController* res = GameHelper::resourceController;
    pic("token", res ? res->playerCharacter(i) : TokenFactory::TokenPicture(i), -180);
    auto* dots = node("path", b->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 16});
    GameUi::panel(dots->gameObject(), Color{kPaleBlue.r, kPaleBlue.g, kPaleBlue.b, 0.6f}, 8)
        ->raycastTarget = false;
    pic("target", res ? res->targetCharacter(i) : TokenFactory::TargetPicture(i), 180);
    *charButtons[i] = rb;
  }
  auto* check =
      at("characterCheckmark", column->gameObject(), -kColumn / 2 + 60, rowY[0], {120, 120});
  auto* checkImage = check->gameObject()->addComponent<engine::ui::Image>();
  checkImage->setPicture(SettingsLook::picturePath("check"));
  checkImage->preserveAspect = true;
  checkImage->raycastTarget = false;
  // Centred at x = -520 and 120 wide, it ends at -460, 60 units left of the rows. Only its y
  // changes later.
  c->characterCheckmark = check;

  // How to play (game screens only).
  auto* how = at("howToPlayButton", column->gameObject(), 0, 2440, {820, 190});
  // Show() hides this button outside game scenes; being the last one in the column, it leaves no
  // hole.
  c->howToPlayButton = button(how->gameObject(), kGold, 95);
  icon(how->gameObject(), "icon", "question", {-300, 0}, 110, kInk);
  auto* howCap =
      node("caption", how->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {620, 170});
  label(howCap->gameObject(), Text("HOW TO PLAY"), kBody, kInk);

  // The game's name and version at the foot of the panel.
  auto* foot =
      node("version", p->gameObject(), {0.5f, 0}, {0.5f, 0}, {-kOverhang / 2, 70}, {kColumn, 90});
  // Attached to the panel's bottom edge rather than to the column, so it stays at the foot
  // whatever the screen's height.
  label(foot->gameObject(), std::string("Trail Maze ") + TM_VERSION, kCaption - 10,
        Color{kLavender.r, kLavender.g, kLavender.b, 0.45f});

  // Switches off only the object; the Canvas is disabled by awake(), and Show() and Opened() later
  // turn the two on in that order.
  root.setActive(false);
  return c;
}

ISettingsScreen* MenuScreens::BuildSettingsCanvas(GameObject& root) {
  return SettingsCanvas::Build(root);
}
