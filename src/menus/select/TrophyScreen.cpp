// The trophy screen's objects: the heading ribbon, five pages of twelve
// trophies on round plates, and the page buttons around the indicator.
#include <cmath>
#include <string>

#include "data/GameHelper.h"
#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/services/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "menus/MenuLook.h"
#include "menus/TrophyViewController.h"
#include "menus/select/SelectLook.h"
#include "menus/select/SelectScreens.h"

using engine::GameObject;

namespace SelectScreens {

namespace {

// LevelsFor divides by kTrophyCount while BuildTrophy makes kPageCount times kPerPage cells, so
// these numbers have to change together. Otherwise the last trophy would no longer ask for exactly
// the total.
constexpr int kTrophyCount = 60;
constexpr int kPerPage = 12;

// The picture of trophy i (0-based): the resource holder's when it has them,
// else the shipped file by its usual name, else a plain cup.
std::string TrophyPicture(int i) {
  // The test is made per trophy, so a holder with fewer pictures than trophies supplies the first
  // ones and the rest fall through to the files. File names count from 1: trophy 0 looks for
  // trophies/trophy_1.
  if (IResourceController* rc = GameHelper::resourceController) {
    const auto& all = rc->trophies();
    if (i < static_cast<int>(all.size())) return all[static_cast<std::size_t>(i)];
  }
  const std::string name = "trophies/trophy_" + std::to_string(i + 1);
  return engine::Resources::exists(name, "svg") ? engine::Resources::pathOf(name, "svg")
                                                : SelectLook::PicturePath("trophy_placeholder");
}

// How many levels trophy i asks for, out of `total`.
int LevelsFor(int i, int total) {
  // Divides rounding up, so a share that is not whole asks for the next full level. With 100
  // levels trophy 0 gets (100 + 59) / 60 = 2 and trophy 59 gets (6000 + 59) / 60 = 100.
  return (total * (i + 1) + kTrophyCount - 1) / kTrophyCount;
}

// x picks the side of the indicator, at the same height. At 340 a button 190 wide reaches from 245
// to 435, which clears the indicator's edge at 220.
engine::ui::Button* MakePageButton(GameObject& root, const char* name, const char* picture,
                                   float x) {
  using namespace MenuLook;
  GameObject* go = node(name, &root, {0.5f, 0}, {0.5f, 0.5f}, {x, 420}, {190, 190})->gameObject();
  auto* img = go->addComponent<engine::ui::Image>();
  img->setPicture(SelectLook::PicturePath(picture));
  img->preserveAspect = true;
  auto* b = go->addComponent<engine::ui::Button>();
  // The controller tints the face itself: the button's own tints stay neutral.
  b->normalColor = b->highlightedColor = b->disabledColor = {1, 1, 1, 1};
  b->pressedColor = {0.85f, 0.85f, 0.85f, 1};
  b->pressedScale = 0.92f;
  b->targetGraphic = img;
  return b;
}

}  // namespace

// Builds the screen under root and returns the controller with its references filled in. The
// controller is added before the pages because the loop appends each trophy's picture to it.
TrophyViewController* BuildTrophy(GameObject& root) {
  using namespace MenuLook;
  engine::BuildScope scope;
  engine::RectTransform* ribon = SelectLook::Ribbon(root, SelectLook::Text("TROPHIES"));

  GameObject* swipeGo = GameObject::create("swipe", &root);
  auto* swipeRt = swipeGo->addComponent<engine::RectTransform>();
  swipeRt->setAnchors({0, 0.5f}, {1, 0.5f});
  swipeRt->pivot = {0.5f, 0.5f};
  swipeRt->sizeDelta = {0, 1480};
  auto* pages = swipeGo->addComponent<engine::ui::PagedView>();
  engine::RectTransform* content = fill("content", swipeGo);
  pages->content = content;

  auto* c = root.addComponent<TrophyViewController>();
  // Without loaded game data the captions are worked out from 600 levels, which gives 10, 20, 30
  // and so on.
  const int total = GameHelper::hasGameData() ? GameHelper::TotalGames() : 600;
  for (int p = 0; p < TrophyViewController::kPageCount; ++p) {
    GameObject* page = fill("page_" + std::to_string(p), content->gameObject())->gameObject();
    GameObject* gridGo =
        node("grid", page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1300, 1480})->gameObject();
    auto* grid = gridGo->addComponent<engine::ui::GridLayoutGroup>();
    // Three cells of 400 with two gaps of 40 take 1280 of the grid's 1300 width. Twelve cells then
    // make four rows, 4 * 360 + 3 * 10 = 1470 of the 1480 height.
    grid->cellSize = {400, 360};
    grid->spacing = {40, 10};
    grid->constraintCount = 3;
    grid->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    for (int k = 0; k < kPerPage; ++k) {
      const int i = p * kPerPage + k;
      GameObject* cell = node("trophy_" + std::to_string(i + 1), gridGo, {0.5f, 0.5f}, {0.5f, 0.5f},
                              {0, 0}, {400, 360})
                             ->gameObject();
      GameObject* plate =
          node("plate", cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 36}, {280, 280})->gameObject();
      panel(plate, {kPanelLight.r, kPanelLight.g, kPanelLight.b, 0.5f}, 140)->raycastTarget = false;
      // The pictures leave room around the smaller early trophies.
      GameObject* pic =
          node("trophyImage", cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 34}, {340, 340})->gameObject();
      auto* img = pic->addComponent<engine::ui::Image>();
      img->setPicture(TrophyPicture(i));
      img->preserveAspect = true;
      img->raycastTarget = false;
      img->color = SelectLook::kTrophyUnearned;
      // Cells are made in trophy order across the pages, so the position in trophyImages is the
      // trophy's index: page 2, cell 3 is 2 * 12 + 3 = 27, named trophy_28.
      c->trophyImages.emplace_back(img);
      auto* caption = label(
          node("caption", cell, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -146}, {360, 66})->gameObject(),
          std::to_string(LevelsFor(i, total)), kCaption,
          {kLavender.r, kLavender.g, kLavender.b, 0.75f});
      caption->raycastTarget = false;
    }
  }

  pages->previousButton = MakePageButton(root, "previousButton", "page_previous", -340);
  pages->nextButton = MakePageButton(root, "nextButton", "page_next", 340);
  GameObject* indicator =
      node("paginationText", &root, {0.5f, 0}, {0.5f, 0.5f}, {0, 420}, {440, 160})->gameObject();
  // A starting text for the first page; its 5 has to agree with kPageCount.
  auto* pagination = label(indicator, "1 / 5", kHeading, kLavender);

  c->ribon = ribon;
  c->swipe = pages;
  c->paginationText = pagination;
  c->buttonDisabledColor = engine::Color::rgb255(68, 49, 99);
  c->buttonEnabledColor = engine::Color::rgb255(221, 204, 250);
  // As Init leaves them: on the first page, nothing before it.
  pages->previousButton->setInteractable(false);
  // Coloured by hand because MakePageButton made disabledColor white, so setInteractable alone
  // would not change the look.
  pages->previousButton->targetGraphic->color = c->buttonDisabledColor;
  pages->nextButton->targetGraphic->color = c->buttonEnabledColor;
  return c;
}

}  // namespace SelectScreens
