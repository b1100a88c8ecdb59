#pragma once
// The look shared by the overlay layers: the night palette, text sizes, and
// small makers for their interface objects on a canvas 3120 units high. Every
// layer is a root object with its own canvas, a fading group and a dimmed
// backdrop that keeps taps from the screen below; its card pops in with a
// short overshoot and fades out again, so nothing jumps.
#include <string>

#include "play/look/Look.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace LayerLook {

using Look::kNight, Look::kLavender, Look::kPaleBlue, Look::kGold, Look::kLostStar;
using Look::kTitle, Look::kHeading, Look::kBody;
using Look::node, Look::fill, Look::label;
inline const engine::Color kDim = engine::Color{0.07f, 0.05f, 0.14f, 0.84f};
inline const engine::Color kCard = Look::kPanel;
inline const engine::Color kCardEdge = engine::Color::rgb255(112, 92, 170);
inline const engine::Color kInset = engine::Color::rgb255(44, 32, 78);
inline const engine::Color kButton = engine::Color::rgb255(86, 66, 134);
inline const engine::Color kGoldDeep = engine::Color::rgb255(196, 137, 28);

// The layers' cards are a little rounder and their captions a little larger.
inline constexpr float kCaption = 62;
inline constexpr float kCorner = 64;

// Sorting orders of the layer canvases: above the game screen's canvas and
// below the confetti, which falls over every layer.
inline constexpr int kPauseOrder = 100;
inline constexpr int kRewardOrder = 105;
inline constexpr int kClearOrder = 110;
inline constexpr int kHowToPlayOrder = 120;
inline constexpr int kEndOrder = 130;
inline constexpr int kConfettiOrder = 150;

// A rounded panel, by default with the layers' corner.
inline engine::ui::Image* panel(engine::GameObject* go, engine::Color c, float corner = kCorner) {
  return Look::panel(go, c, corner);
}
// A picture of the layers (assets/layers/NAME.svg) filling the object.
engine::ui::Image* picture(engine::GameObject* go, const std::string& name,
                           engine::Color tint = {1, 1, 1, 1});
std::string picturePath(const std::string& name);

// The layer root: named `name`, its own canvas at `order`, a CanvasGroup
// and a full-screen dimmed backdrop ("Dim") that takes the taps.
engine::GameObject* layerRoot(const std::string& name, engine::GameObject* parent, int order);
// A rounded card with a soft edge, centred at `pos` of its anchor.
engine::RectTransform* card(const std::string& name, engine::GameObject* parent,
                            engine::Vec2 anchor, engine::Vec2 pos, engine::Vec2 size);
// A rounded button named `name` with an optional icon (left of the caption,
// or alone and centred) and an optional caption.
engine::ui::Button* button(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                           engine::Vec2 pos, engine::Vec2 size, engine::Color face,
                           const std::string& icon, const std::string& caption,
                           float captionSize = kBody);
// The round close button (a cross) at the upper right of a card.
engine::ui::Button* closeCross(engine::GameObject* card);

// Show or hide a layer root: shown is drawn and taking taps. Showing fades
// the group in and pops `pop` (when given) from 0.92 to full size; hiding
// is at once (the layer's object may stay alive).
void show(engine::GameObject* root, engine::GameObject* pop = nullptr);
void hide(engine::GameObject* root);
bool isShown(const engine::GameObject* root);

}  // namespace LayerLook
