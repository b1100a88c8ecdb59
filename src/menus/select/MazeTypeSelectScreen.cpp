// The maze-type screen's objects: the heading ribbon and a column of three
// kind cards, each with the kind's emblem, name, completion and bar.
#include <string>

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "foundation/Localized.h"
#include "menus/MazeTypeSelectViewController.h"
#include "menus/MenuLook.h"
#include "menus/select/SelectLook.h"
#include "menus/select/SelectScreens.h"

using engine::GameObject;

namespace SelectScreens {

namespace {

// The layout cell of a kind button is taller than its card: the column's
// negative spacing pulls the cells together, and only the card takes taps.
constexpr float kCellHeight = 1000;
// A card is 530 shorter than its cell, which leaves 265 of empty cell above and below it.
constexpr float kCardWidth = 1240, kCardHeight = 470;

// `kind` becomes the name of the button's object and `titleKey` is looked up for the visible name.
// The count, percentage and bar are built in their empty state, to be filled in later.
void MakeKindButton(GameObject* column, const char* kind, const char* titleKey,
                    const char* emblem) {
  using namespace MenuLook;
  GameObject* go =
      node(kind, column, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCellHeight})->gameObject();
  auto* button = go->addComponent<engine::ui::Button>();
  // Cells overlap in the column, so a cell that took taps could catch those meant for its
  // neighbour's card.
  button->raycastTarget = false;
  button->pressedScale = 0.96f;

  GameObject* card =
      node("card", go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardWidth, kCardHeight})->gameObject();
  // The card is the graphic that stands for the button, so it must keep taking taps.
  button->targetGraphic = panel(card, kPanelLight, kCorner);
  // Inset by 8 on each side with a corner smaller by 8, the face leaves an even rim of the card's
  // lighter colour.
  GameObject* face = fill("face", card, 8, 8, 8, 8)->gameObject();
  panel(face, kPanel, kCorner - 8);

  // The emblem on a round night-blue plate.
  GameObject* plate =
      node("emblemPlate", card, {0, 0.5f}, {0.5f, 0.5f}, {220, 0}, {330, 330})->gameObject();
  // Half of the plate's 330, which makes it a circle. It spans 55 to 385 from the card's left
  // edge, clear of the text at 440.
  panel(plate, kNight, 165);
  SelectLook::Picture(
      node("emblem", plate, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {250, 250})->gameObject(), emblem,
      kPaleBlue);

  // 1240 - 440 - 70 gives a text width of 730, ending 70 short of the card's right edge.
  const float textLeft = 440, textWidth = kCardWidth - textLeft - 70;
  auto* title = label(
      node("titleText", card, {0, 0.5f}, {0, 0.5f}, {textLeft, 95}, {textWidth, 130})->gameObject(),
      Localized::GetString(titleKey), 92, kLavender);
  title->setAlignment(engine::ui::TextAnchor::MiddleLeft);
  auto* count =
      label(node("countText", card, {0, 0.5f}, {0, 0.5f}, {textLeft, -10}, {textWidth / 2, 90})
                ->gameObject(),
            "", kCaption, {kLavender.r, kLavender.g, kLavender.b, 0.7f});
  count->setAlignment(engine::ui::TextAnchor::MiddleLeft);
  // Count and percentage share one row, 365 each: the count from 440 to 805, the percentage from
  // 805 to 1170. Right alignment ends it level with the bar below.
  auto* percent = label(node("progressText", card, {0, 0.5f}, {0, 0.5f},
                             {textLeft + textWidth / 2, -10}, {textWidth / 2, 100})
                            ->gameObject(),
                        "0.0%", kBody, kGold);
  percent->setAlignment(engine::ui::TextAnchor::MiddleRight);

  GameObject* track =
      node("progressTrack", card, {0, 0.5f}, {0, 0.5f}, {textLeft, -115}, {textWidth, 44})
          ->gameObject();
  panel(track, kTrack, 22)->raycastTarget = false;
  GameObject* bar = fill("progress", track)->gameObject();
  // The bar covers the whole track and is revealed from the left by fillAmount, so progress is
  // shown by that value and not by resizing the object.
  auto* fillImg = panel(bar, kGold, 22);
  fillImg->type = engine::ui::Image::Type::Filled;
  fillImg->fillMethod = engine::ui::Image::FillMethod::Horizontal;
  fillImg->fillOrigin = engine::ui::Image::Left;
  fillImg->fillAmount = 0;
  fillImg->raycastTarget = false;
}

}  // namespace

MazeTypeSelectViewController* BuildMazeTypeSelect(GameObject& root) {
  using namespace MenuLook;
  // Opened before the first component is added and kept until the return, so the assignments at
  // the end still come before the controller wakes.
  engine::BuildScope scope;
  engine::RectTransform* ribon = SelectLook::Ribbon(root, SelectLook::Text("MAZE TYPES"));

  GameObject* column = fill("layoutGroup", &root)->gameObject();
  auto* group = column->addComponent<engine::ui::VerticalLayoutGroup>();
  group->childAlignment = engine::ui::TextAnchor::UpperCenter;
  group->padding.top = 700;
  // Cells of 1000 with -400 between them step by 600, which leaves 130 between cards of 470.
  group->spacing = -400;
  // The cards stand in the column in the order they are made here.
  MakeKindButton(column, "grid", "GRID MAZE", "grid_type_mask");
  MakeKindButton(column, "hex", "HEXAGON MAZE", "hex_type_mask");
  MakeKindButton(column, "circular", "CIRCULAR MAZE", "circular_type_mask");

  auto* c = root.addComponent<MazeTypeSelectViewController>();
  c->ribon = ribon;
  c->layoutGroup = group;
  return c;
}

}  // namespace SelectScreens
