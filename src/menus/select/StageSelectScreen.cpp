// The stage list's objects: title, the kind's picture, the scrolling grid of
// tiles with its bar, and the soft panel at the foot of the list.
#include <string>

#include "engine/GameObject.h"
#include "engine/gfx/Canvas.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "menus/MenuLook.h"
#include "menus/StageObject.h"
#include "menus/StageSelectViewController.h"
#include "menus/select/SelectLook.h"
#include "menus/select/SelectScreens.h"

using engine::GameObject;
using engine::Vec2;

namespace SelectScreens {

namespace {

// The tiles' pictures, looked up once for all of them.
struct TilePictures {
  std::string lock = SelectLook::PicturePath("lock");
  // The coin comes from the common menu pictures, the others from the selection screens' own set.
  std::string coin = MenuLook::picturePath("coin");
  std::string starOn = SelectLook::PicturePath("star_on");
  std::string starOff = SelectLook::PicturePath("star_off");
  std::string rectLock = SelectLook::PicturePath("rect_lock_border");
  std::string rect = SelectLook::PicturePath("rect_border");
  std::string hexLock = SelectLook::PicturePath("hex_lock_border");
  std::string hex = SelectLook::PicturePath("hex_border");
  std::string circularLock = SelectLook::PicturePath("circular_lock_border");
  std::string circular = SelectLook::PicturePath("circular_border");
};

// Takes a finished path where SelectLook::Picture takes a name, so building many tiles does not
// repeat the lookup.
engine::ui::Image* Picture(GameObject* go, const std::string& path,
                           engine::Color tint = {1, 1, 1, 1}) {
  auto* img = go->addComponent<engine::ui::Image>();
  img->setPicture(path);
  img->preserveAspect = true;
  img->color = tint;
  img->raycastTarget = false;
  return img;
}

// Builds one tile and hands its parts to the tile's StageObject. `number` starts at 1 and gives
// both the object's name and its label. The tile is only 95 square, the size of a grid cell, and
// its parts reach well beyond it.
GameObject* MakeTile(GameObject* content, int number, const TilePictures& pics) {
  using namespace MenuLook;
  GameObject* tile =
      node("Stage_" + std::to_string(number), content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {95, 95})
          ->gameObject();
  auto* button = tile->addComponent<engine::ui::Button>();
  button->pressedScale = 0.92f;
  auto* stage = tile->addComponent<StageObject>();

  // The frame is the tile's face and takes its taps.
  engine::RectTransform* frame =
      node("borderImage", tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
  // The frame gets no picture here: which one it needs depends on the kind and the lock state, so
  // the StageObject receives all six paths below.
  auto* border = frame->gameObject()->addComponent<engine::ui::Image>();
  border->preserveAspect = true;
  stage->borderImage = border;
  // The button sits on the small tile object, so the 300 wide frame is what gives it a full-size
  // face.
  button->targetGraphic = border;

  engine::RectTransform* lock =
      node("lockImage", tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 4}, {112, 112});
  stage->lockImage = Picture(lock->gameObject(), pics.lock, {1, 1, 1, 0.55f});

  // The number sits in the upper part of the tile; "lower centre" brings it
  // down to the middle of the frame when no stars are shown.
  engine::RectTransform* text =
      node("stageText", tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 38}, {260, 190});
  stage->stageText = label(text->gameObject(), std::to_string(number), 104, kLavender);
  stage->textColor = kLavender;
  stage->readyTextColor = kGold;

  // Left, middle, right: the middle star is larger and 10 higher, which makes a slight arch.
  const Vec2 starAt[3] = {{-74, -80}, {0, -70}, {74, -80}};
  const float starSize[3] = {66, 80, 66};
  // Pointers to the three references let the loop fill them by index, in the same left-to-right
  // order as the positions.
  engine::ObjectRef<engine::ui::Image>* stars[3] = {&stage->_star_0, &stage->_star_1,
                                                    &stage->_star_2};
  for (int i = 0; i < 3; ++i) {
    engine::RectTransform* s = node("_star_" + std::to_string(i), tile, {0.5f, 0.5f}, {0.5f, 0.5f},
                                    starAt[i], {starSize[i], starSize[i]});
    auto* img = s->gameObject()->addComponent<engine::ui::Image>();
    img->preserveAspect = true;
    img->raycastTarget = false;
    *stars[i] = img;
  }

  // Centred on the frame's upper right corner area: it reaches 110 + 48 = 158 from the middle, 8
  // past the frame's edge at 150.
  engine::RectTransform* coin =
      node("coinImage", tile, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 110}, {96, 96});
  stage->coinImage = Picture(coin->gameObject(), pics.coin);
  // A child of the coin, so the text moves along with the picture.
  engine::RectTransform* coinText =
      node("coinText", coin->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
  stage->coinText = label(coinText->gameObject(), "", kCaption, kNight);

  // The paths go in before the first state and score are set, so those calls already find them.
  stage->starImage = pics.starOn;
  stage->unStarImage = pics.starOff;
  stage->rectLockBorderImage = pics.rectLock;
  stage->rectBorderImage = pics.rect;
  stage->hexLockBorderImage = pics.hexLock;
  stage->hexBorderImage = pics.hex;
  stage->circularLockBorderImage = pics.circularLock;
  stage->circularBorderImage = pics.circular;
  // A tile looks locked until the list labels it.
  stage->setStageState(StageObject::StageState::Lock);
  stage->setStarScore(0);
  return tile;
}

}  // namespace

// Builds from back to front: faint picture, title, list, bar and foot. The controller comes last
// and is given the parts it has to move or relabel.
StageSelectViewController* BuildStageSelect(GameObject& root, int tileCount) {
  using namespace MenuLook;
  // Must outlive the assignments at the end, since the controller may wake only once its
  // references are set.
  engine::BuildScope scope;

  // The kind's picture, faint, behind the list.
  engine::RectTransform* bgRt =
      node("background", &root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -260}, {810, 810});
  // Left without a picture, because it depends on the kind shown.
  auto* bg = bgRt->gameObject()->addComponent<engine::ui::Image>();
  bg->color = {kLavender.r, kLavender.g, kLavender.b, 0.08f};
  bg->preserveAspect = true;
  bg->raycastTarget = false;

  // The title block hangs from the top; its height is set by the screen's shape.
  engine::RectTransform* title =
      node("title", &root, {0.5f, 1}, {0.5f, 0.5f}, {0, -440}, {1300, 240});
  engine::RectTransform* glow =
      node("titleGlow", title->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1160, 190});
  panel(glow->gameObject(), {kPanel.r, kPanel.g, kPanel.b, 0.85f}, 95)->raycastTarget = false;
  // The dots' inner edges are at 507 from the middle, outside the text's half width of 470 and
  // inside the glow's 580.
  for (float x : {-520.0f, 520.0f}) {
    engine::RectTransform* dot =
        node("titleDot", title->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {26, 26});
    panel(dot->gameObject(), kGold, 13)->raycastTarget = false;
  }
  engine::RectTransform* typeRt =
      node("typeText", title->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, 190});
  // Empty until Refresh writes the kind's name.
  auto* typeText = label(typeRt->gameObject(), "", kHeading, kLavender);

  // The scrolling view fills the screen below the title.
  engine::RectTransform* viewRt = fill("scrollView", &root);
  auto* view = viewRt->gameObject()->addComponent<engine::ui::ScrollView>();
  viewRt->gameObject()->addComponent<engine::CanvasGroup>();
  engine::RectTransform* viewport = fill("viewport", viewRt->gameObject());
  // The height is fixed, not worked out from tileCount. For 200 tiles, 50 rows need 175 + 49 * 339
  // + 95 = 16881, which fits in 17000; a longer list, a larger cell or more spacing needs a new
  // height.
  engine::RectTransform* content =
      node("contentLayout", viewport->gameObject(), {0.5f, 1}, {0.5f, 1}, {0, 0}, {0, 17000});
  // Stretched from the left to the right edge of the viewport, so the width of 0 above means no
  // difference from the viewport's width.
  content->setAnchors({0, 1}, {1, 1});
  auto* grid = content->gameObject()->addComponent<engine::ui::GridLayoutGroup>();
  grid->constraintCount = 4;
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  grid->padding.top = 175;
  grid->cellSize = {95, 95};
  // With cells of 95 the steps are 340 across and 339 down, so frames of 300 stand about 40 apart.
  // Four columns of frames take 3 * 340 + 300 = 1320. A change to the cell or the frame size has
  // to be balanced here.
  grid->spacing = {245, 244};
  view->viewport = viewport;
  view->content = content;
  // One set of paths serves the whole loop, as each tile takes its own from it.
  const TilePictures pictures;
  for (int i = 1; i <= tileCount; ++i) MakeTile(content->gameObject(), i, pictures);

  // A slim bar along the right edge.
  GameObject* barGo = GameObject::create("scrollbar", &root);
  auto* barRt = barGo->addComponent<engine::RectTransform>();
  // Anchored along the whole right edge; the offsets then make it 18 wide, 28 in from the edge.
  // Its top stops 560 down, exactly where the title block ends as built: 440 + 120.
  barRt->setAnchors({1, 0}, {1, 1});
  barRt->pivot = {1, 0.5f};
  barRt->setOffsetMin({-46, 0});
  barRt->setOffsetMax({-28, -560});
  panel(barGo, {kTrack.r, kTrack.g, kTrack.b, 0.55f}, 9);
  auto* bar = barGo->addComponent<engine::ui::Scrollbar>();
  bar->direction = engine::ui::Scrollbar::Direction::BottomToTop;
  engine::RectTransform* handle = fill("handle", barGo);
  panel(handle->gameObject(), {kLavender.r, kLavender.g, kLavender.b, 0.8f}, 9);
  bar->handleRect = handle;
  // Connects the bar to the view, so that scrolling and the handle go together.
  view->verticalScrollbar = bar;

  // The soft foot of the list; it rises on wider screens and drops out of
  // sight on tall ones.
  GameObject* footGo = GameObject::create("bottomPanel", &root);
  auto* foot = footGo->addComponent<engine::RectTransform>();
  foot->setAnchors({0, 0}, {1, 0});
  foot->pivot = {0.5f, 0};
  // The foot is 600 high with 400 of it below the screen's edge, so 200 shows as built and there
  // is picture left to uncover when it rises.
  foot->setOffsetMin({0, -400});
  foot->setOffsetMax({0, 200});
  auto* footImg = footGo->addComponent<engine::ui::Image>();
  footImg->setPicture(SelectLook::PicturePath("bottom_fade"));
  footImg->color = kNightDeep;
  // It lies over the list, so it must let taps through to the tiles beneath.
  footImg->raycastTarget = false;

  auto* c = root.addComponent<StageSelectViewController>();
  c->title = title;
  c->typeText = typeText;
  c->background = bg;
  c->contentLayout = grid;
  // The controller gets the bar's transform rather than the Scrollbar, as it is the placing that
  // changes with the screen's shape.
  c->scrollbar = barRt;
  c->bottomPanel = foot;
  return c;
}

}  // namespace SelectScreens
