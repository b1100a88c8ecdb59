/*
 * Builds the launch menu's object tree in code. The logo, sky, title and bar builders return
 * pointers to the parts that others need, and Build places them on separate canvases and wires
 * them into the view controller and the navigation bar. The title and bar builders can also make a
 * splash copy with the same layout, whose parts start out unseen and which has no working buttons.
 * Register only stores the builder; the objects are made when the set is built.
 */
#include "menus/LaunchScreen.h"

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/LaunchViewController.h"
#include "menus/MenuLook.h"
#include "menus/MenuScreens.h"
#include "menus/NavigationBar.h"
#include "play/layers/GameEndLayer.h"
#include "play/layers/Layers.h"

namespace LaunchScreen {

using namespace MenuLook;
using engine::GameObject;
using engine::Vec2;

namespace {

// Gives the splash copy its own names, such as "Splash_startButton", so that a lookup by name can
// tell the two sets apart.
std::string named(const std::string& name, bool splash) {
  return splash ? "Splash_" + name : name;
}

// A button face with an icon and a caption; on the splash a plain look-alike.
GameObject* captionButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                          engine::Color face, const std::string& icon, const std::string& text,
                          engine::Color ink, bool splash, engine::ui::Button** out) {
  auto* rt = centred(named(name, splash), parent, pos, size);
  GameObject* go = rt->gameObject();
  // Half the height rounds the ends fully: a button 250 high gets corners of 125.
  const float corner = size.y / 2;
  // The splash face ignores touches and leaves `out` unset, so the caller's button pointer keeps
  // its initial value.
  if (splash) {
    panel(go, face, corner)->raycastTarget = false;
  } else {
    *out = button(go, face, corner);
  }
  // Sized from the button's height: at 250 the icon is 137.5 square and starts 75 from the left
  // edge.
  auto* ic = node(named(name + "Icon", splash), go, {0, 0.5f}, {0, 0.5f}, {size.y * 0.3f, 0},
                  {size.y * 0.55f, size.y * 0.55f});
  picture(ic->gameObject(), icon);
  auto* cap = fill(named(name + "Caption", splash), go, size.y * 0.6f, 0, size.y * 0.3f, 0);
  label(cap->gameObject(), text, kHeading, ink);
  // Face, icon and caption are separate objects, and each is made transparent here. To show the
  // splash button, all three have to be raised.
  if (splash) {
    setOpacity(go, 0);
    setOpacity(ic->gameObject(), 0);
    setOpacity(cap->gameObject(), 0);
  }
  return go;
}

}  // namespace

// Laid out around its own middle at base size, 560 x 400, and left for the caller to place and
// scale. The emblem spans -50 to 190 and the title -180 to -70, so the two keep a gap of 20.
GameObject* BuildLogo(const std::string& name, GameObject* parent) {
  auto* rt = centred(name, parent, {0, 0}, {560, 400});
  GameObject* logo = rt->gameObject();
  auto* em = centred("emblem", logo, {0, 70}, {240, 240});
  // Made for its largest size on this screen (the launch screen's 2.5 times).
  picture(em->gameObject(), "emblem")->rasterScale = kLogoScale;
  auto* words = centred("title", logo, {0, -125}, {560, 110});
  auto* l = label(words->gameObject(), "Trail Maze", 84, kLavender);
  l->setAlignment(engine::ui::TextAnchor::MiddleCenter);
  return logo;
}

// The opacity is kept in two places: the sky picture's colour, and the group that holds the stars
// and hills. A fade has to change both, which is why both are returned.
SkyParts BuildSky(const std::string& name, GameObject* parent, float alpha) {
  SkyParts parts;
  auto* sky = fill(name, parent);
  parts.sky = sky->gameObject()->addComponent<engine::ui::Image>();
  parts.sky->setPicture(picturePath("night_sky"));
  parts.sky->rasterScale = 0.25f;  // nothing but gradients
  parts.sky->raycastTarget = false;
  parts.sky->color.a = alpha;
  GameObject* over = fill(name + "Stars", sky->gameObject())->gameObject();
  parts.stars = over->addComponent<engine::CanvasGroup>();
  parts.stars->alpha = alpha;
  // The sky is drawn 720 x 1560 and stretched over the screen: the stars are
  // placed by their share of it, each a small round dot (no picture to make).
  struct Star {
    float x, y, r, opacity;
  };
  // Position from the top left of the 720 x 1560 sky, then radius and opacity.
  static constexpr Star kStars[] = {
      {62, 120, 3, 0.8f},  {180, 60, 2, 0.6f},     {640, 90, 3, 0.7f},
      {560, 220, 2, 0.5f}, {96, 330, 2, 0.6f},     {668, 400, 2.5f, 0.7f},
      {30, 560, 2, 0.4f},  {700, 650, 2, 0.5f},    {260, 160, 1.5f, 0.5f},
      {470, 40, 2, 0.6f},  {400, 300, 1.5f, 0.4f}, {140, 760, 1.5f, 0.4f},
      {600, 840, 2, 0.4f}, {330, 95, 1.5f, 0.5f}};
  constexpr float kSkyW = 720, kSkyH = 1560, kUnitsPerSky = 2;  // canvas units per sky unit
  const engine::Color starColor = engine::Color::rgb255(0xdd, 0xcc, 0xfa);
  for (const Star& s : kStars) {
    // A radius of 3 gives a dot 12 across; the corner of half that, 6, makes it round.
    const float d = 2 * s.r * kUnitsPerSky;
    // Star rows count from the top but anchors from the bottom, hence the 1 - y. The first star,
    // at (62, 120), lands at about (0.086, 0.923), and keeps that share of the screen at any size.
    auto* rt = node("star", over, {s.x / kSkyW, 1 - s.y / kSkyH}, {0.5f, 0.5f}, {0, 0}, {d, d});
    engine::ui::Image* dot =
        panel(rt->gameObject(), {starColor.r, starColor.g, starColor.b, s.opacity}, d / 2);
    dot->raycastTarget = false;
  }
  // The faint maze lines and the hills: the lowest 370 units of the sky.
  constexpr float kHillsH = 370;
  auto* hills = fill(name + "Hills", over);
  // The top anchor is 370 / 1560, about 0.24 of the height, so the hills stretch together with the
  // sky.
  hills->setAnchors({0, 0}, {1, kHillsH / kSkyH});
  auto* hillsImage = hills->gameObject()->addComponent<engine::ui::Image>();
  hillsImage->setPicture(picturePath("night_hills"));
  hillsImage->raycastTarget = false;
  return parts;
}

// Builds the title panel, leaving the bar's height free at the top. The splash version uses the
// same positions, so it lines up with the real panel, but its pictures and text start transparent
// and its two button pointers stay unset.
TitleParts BuildTitle(GameObject* parent, bool splash) {
  TitleParts parts;
  auto* panelRt = fill(splash ? "Splash" : "MainPanel", parent, 0, 0, 0, kNavBarHeight);
  parts.panel = panelRt->gameObject();
  GameObject* p = parts.panel;
  // Positions are from the middle of the whole screen, so the panel's own
  // centre sits half a bar lower.
  const float dy = kNavBarHeight / 2;

  // Made first so that it lies behind the parts added after it.
  auto* glow = centred(named("Lighting", splash), p, {0, kLogoY + dy}, {1700, 1700});
  parts.lighting = picture(glow->gameObject(), "sun");
  parts.lighting->rasterScale = 0.25f;  // a smooth glow
  parts.lighting->color.a = splash ? 0.0f : kLightingAlpha;

  auto* frame = centred(named("TrophyFrame", splash), p, {0, -170 + dy}, {460, 460});
  parts.trophyFrame = picture(frame->gameObject(), "trophy_none");
  parts.trophyFrame->color.a = splash ? 0.0f : 1.0f;
  auto* trophy = centred(named("trophyImage", splash), p, {0, -170 + dy}, {420, 420});
  parts.trophyImage = picture(trophy->gameObject(), "trophy_none");
  // Emptied as well as disabled, so whoever shows a trophy has to set a picture and enable the
  // image. Until then only the frame below is seen.
  parts.trophyImage->clearPicture();
  parts.trophyImage->setEnabled(false);  // no trophy yet
  auto* text = centred(named("trophyText", splash), p, {0, -470 + dy}, {1300, 130});
  parts.trophyText = label(text->gameObject(), "", kBody, kLavender);
  if (splash) parts.trophyText->opacity = 0;

  // At 250 high this button spans -925 to -675 and the next one, 210 high, -1215 to -1005, leaving
  // 80 between them.
  captionButton(p, "startButton", {0, -800 + dy}, {920, 250}, kGold, "play", Text("PLAY"), kInk,
                splash, &parts.startButton);
  captionButton(p, "trophyButton", {0, -1110 + dy}, {920, 210}, kPanelLight, "trophy_icon",
                Text("TROPHIES"), kLavender, splash, &parts.trophyButton);
  return parts;
}

// Builds the bar along the top edge: back button and coins from the left, settings from the right.
// On the splash the round buttons are plain transparent panels, so backButton and settingsButton
// stay unset.
BarParts BuildBar(GameObject* parent, bool splash) {
  BarParts parts;
  auto* barRt = node(named("Bar", splash), parent, {0, 1}, {0.5f, 1}, {0, 0}, {0, kNavBarHeight});
  // Stretches the bar across the parent's whole top edge; its width of 0 then means no more and no
  // less than the parent.
  barRt->setAnchors({0, 1}, {1, 1});
  parts.bar = barRt->gameObject();
  parts.background = panel(parts.bar, kPanel, 0);
  parts.background->raycastTarget = false;
  if (splash) parts.background->setEnabled(false);

  // A corner of 95 on a square of 190 makes a circle. It ends 230 from the left, 40 before the
  // coins begin at 270.
  auto* back =
      node(named("backButton", splash), parts.bar, {0, 0.5f}, {0, 0.5f}, {40, 0}, {190, 190});
  if (!splash)
    parts.backButton = button(back->gameObject(), kTrack, 95);
  else
    panel(back->gameObject(), kTrack, 95)->color.a = 0;
  auto* backIcon = fill(named("backIcon", splash), back->gameObject(), 30, 30, 30, 30);
  picture(backIcon->gameObject(), "back")->color.a = splash ? 0.0f : 1.0f;

  auto* pill = node(named("coins", splash), parts.bar, {0, 0.5f}, {0, 0.5f}, {270, 0}, {440, 160});
  panel(pill->gameObject(), kNightDeep, 80)->color.a = splash ? 0.0f : 0.85f;
  auto* coinIcon = node(named("coinIcon", splash), pill->gameObject(), {0, 0.5f}, {0, 0.5f},
                        {20, 0}, {120, 120});
  picture(coinIcon->gameObject(), "coin")->color.a = splash ? 0.0f : 1.0f;
  // The text starts at 150, just past the coin icon, which ends at 20 + 120 = 140. It is aligned
  // right, so a growing amount extends towards the icon.
  auto* coinText = fill(named("coinText", splash), pill->gameObject(), 150, 0, 30, 0);
  parts.coinText = label(coinText->gameObject(), "0", kBody, kGold);
  parts.coinText->setAlignment(engine::ui::TextAnchor::MiddleRight);
  if (splash) parts.coinText->opacity = 0;

  // Anchored to the right edge, so it keeps its distance of 40 on any screen width.
  auto* gear =
      node(named("settingsButton", splash), parts.bar, {1, 0.5f}, {1, 0.5f}, {-40, 0}, {190, 190});
  if (!splash)
    parts.settingsButton = button(gear->gameObject(), kTrack, 95);
  else
    panel(gear->gameObject(), kTrack, 95)->color.a = 0;
  auto* gearIcon = fill(named("gearIcon", splash), gear->gameObject(), 30, 30, 30, 30);
  picture(gearIcon->gameObject(), "gear")->color.a = splash ? 0.0f : 1.0f;
  return parts;
}

namespace {

// A menu layer's root: a canvas under the bar, switched on, not drawn.
engine::Canvas* layerRoot(const std::string& name, int order) {
  engine::Canvas* c = canvasRoot(name, order);
  c->setEnabled(false);
  return c;
}

}  // namespace

// Makes the canvases and their contents first and connects them at the end, when every pointer the
// view controller needs exists.
void Build(engine::Scene&) {
  // The menus' camera clears the screen to the night colour.
  GameObject* camGo = GameObject::create("MainCamera");
  auto* cam = camGo->addComponent<engine::Camera>();
  cam->backgroundColor = kNight;
  // Drawn before the game set's cameras; switched off while a level runs.
  cam->depth = -10;

  // The night sky belongs to the menus' camera, so it goes with it when a
  // level starts and never covers the board.
  engine::Canvas* bg = canvasRoot("LaunchBackground", kBackgroundOrder);
  bg->camera = cam;
  BuildSky("sky", bg->gameObject(), 1.0f);

  engine::Canvas* main = canvasRoot("LaunchViewController", kMainOrder);
  GameObject* root = main->gameObject();
  auto* lvc = root->addComponent<LaunchViewController>();
  TitleParts title = BuildTitle(root, false);
  GameObject* logo = BuildLogo("logo", title.panel);
  // The same half-bar shift as in BuildTitle, so the logo sits exactly in the middle of the glow
  // behind it.
  logo->getComponent<engine::RectTransform>()->anchoredPosition = {0, kLogoY + kNavBarHeight / 2};
  logo->transform().setLocalScale(kLogoScale);

  engine::Canvas* barCanvas = canvasRoot("NavigationBar", kNavBarOrder);
  BarParts barParts = BuildBar(barCanvas->gameObject(), false);
  auto* bar = barCanvas->gameObject()->addComponent<NavigationBar>();
  bar->coinText = barParts.coinText;
  bar->backButton = barParts.backButton;
  bar->settingsButton = barParts.settingsButton;
  bar->background = barParts.background;
  // Called once the bar has been given its background.
  bar->HideBackground();

  // These three share one order, so the order does not settle which is on top if two are switched
  // on together.
  engine::Canvas* trophy = layerRoot("TrophyViewController", kScreenOrder);
  engine::Canvas* mazeType = layerRoot("MazeTypeSelectViewController", kScreenOrder);
  engine::Canvas* stage = layerRoot("StageSelectViewController", kScreenOrder);
  engine::Canvas* strip = layerRoot("BottomAdCanvas", kBottomStripOrder);
  // A strip 140 high across the bottom edge. It ignores touches, so it does not block what lies
  // under it.
  auto* stripRt = node("strip", strip->gameObject(), {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 140});
  stripRt->setAnchors({0, 0}, {1, 0});
  panel(stripRt->gameObject(), kNightDeep, 0)->raycastTarget = false;

  // Unlike the layers above, these two canvases are not switched off here.
  engine::Canvas* settings = canvasRoot("SettingsCanvas", kSettingsOrder);
  engine::Canvas* rate = canvasRoot("RateAlert", kRateOrder);

  lvc->startButton = title.startButton;
  lvc->trophyButton = title.trophyButton;
  lvc->trophyText = title.trophyText;
  lvc->trophyImage = title.trophyImage;
  lvc->trophyFrame = title.trophyFrame;
  lvc->mainCamera = cam;
  lvc->navigationBar = bar;
  lvc->mainPanel = title.panel;
  lvc->trophyCanvas = trophy;
  lvc->mazeTypeSelectCanvas = mazeType;
  lvc->stageSelectCanvas = stage;
  lvc->bottomAdCanvas = strip;
  lvc->bottomStrip = stripRt->gameObject();
  // Each builder fills the canvas object it is given and returns the controller, so the canvases
  // have to be made before this.
  lvc->trophyViewController = MenuScreens::BuildTrophyViewController(*trophy->gameObject());
  lvc->mazeTypeSelectViewController =
      MenuScreens::BuildMazeTypeSelectViewController(*mazeType->gameObject());
  lvc->stageSelectViewController =
      MenuScreens::BuildStageSelectViewController(*stage->gameObject());
  lvc->settingsCanvas = MenuScreens::BuildSettingsCanvas(*settings->gameObject());
  lvc->settingsObject = settings->gameObject();
  lvc->rateAlert = MenuScreens::BuildRateAlert(*rate->gameObject());
  // Made once and shared: the view controller and the navigation bar must refer to the same layer.
  lvc->gameEndLayer = makeGameEndLayer(nullptr);
  bar->gameEndLayer = lvc->gameEndLayer;
}

// Can be called repeatedly: a builder already registered under this name is kept.
void Register(engine::SceneManager& scenes) {
  if (!scenes.hasBuilder(kSetName))
    scenes.registerScene(kSetName, [](engine::Scene& s) { Build(s); });
}

}  // namespace LaunchScreen
