#pragma once
// Building blocks of the game screen and its layers: the night palette, and
// small makers for interface objects (panels, labels, pictures, buttons) on a
// canvas of 3120 units' height. Layers and menus may use them so every
// screen looks like one game.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace GameUi {

// Palette (see the look notes): deep violet backgrounds, lavender and pale
// blue for walls and text, gold for rewards.
inline const engine::Color kNight = engine::Color::rgb255(40, 30, 70);
inline const engine::Color kNightDeep = engine::Color::rgb255(26, 19, 48);
inline const engine::Color kPanel = engine::Color::rgb255(58, 43, 96);
inline const engine::Color kPanelLight = engine::Color::rgb255(82, 62, 128);
inline const engine::Color kTrack = engine::Color::rgb255(68, 49, 99);
inline const engine::Color kLavender = engine::Color::rgb255(221, 204, 250);
inline const engine::Color kPaleBlue = engine::Color::rgb255(149, 186, 234);
inline const engine::Color kGold = engine::Color::rgb255(253, 211, 101);
inline const engine::Color kHintGold = engine::Color::rgb255(254, 192, 9);
inline const engine::Color kLostStar = engine::Color::rgb255(127, 101, 151);
inline const engine::Color kWarn = engine::Color::rgb255(242, 128, 140);

// Text sizes on the 3120-unit canvas.
inline constexpr float kTitle = 150;
inline constexpr float kHeading = 110;
inline constexpr float kBody = 80;
inline constexpr float kCaption = 60;
// The one corner radius family: full round for pills, this for panels.
inline constexpr float kCorner = 60;

// A child object with a RectTransform anchored at `anchor` (both anchors),
// pivot `pivot`, at `pos` with `size`.
engine::RectTransform* node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                            engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size);
// A child stretched over its parent, inset by the margins.
engine::RectTransform* fill(const std::string& name, engine::GameObject* parent, float left = 0, float bottom = 0,
                            float right = 0, float top = 0);
// A plain rounded panel on an object.
engine::ui::Image* panel(engine::GameObject* go, engine::Color c, float corner = kCorner);
// A label on an object (its rectangle is the text box).
engine::ui::Label* label(engine::GameObject* go, const std::string& text, float size, engine::Color c);
// A picture of the game's own (assets/play/NAME.svg) filling the object.
engine::ui::Image* picture(engine::GameObject* go, const std::string& name, engine::Color tint = {1, 1, 1, 1});
// The full path of one of those pictures.
std::string picturePath(const std::string& name);
// A round-cornered button with an optional icon and caption.
engine::ui::Button* button(engine::GameObject* go, engine::Color face, float corner = kCorner);

}  // namespace GameUi
