#pragma once
// The one look of every screen: the night palette, the text sizes, and the
// small makers of interface objects on a canvas 3120 units high. The game
// screen (GameUi), its overlay layers (LayerLook) and the menus (MenuLook,
// SelectLook, SettingsLook) take these and add only what is their own: their
// picture folder and the few colours only they use. It lives with the game
// screen so the menus may use it while the game screen never reaches into
// the menus.
#include <string>

#include "engine/Math.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace Look {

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

// A root object named `name` (a child of `parent` when given) with a Canvas
// at `order` and a RectTransform.
engine::Canvas* canvasRoot(const std::string& name, int order,
                           engine::GameObject* parent = nullptr);
// A child object with a RectTransform anchored at `anchor` (both anchors),
// pivot `pivot`, at `pos` with `size`.
engine::RectTransform* node(const std::string& name, engine::GameObject* parent,
                            engine::Vec2 anchor, engine::Vec2 pivot, engine::Vec2 pos,
                            engine::Vec2 size);
// A centred child: anchors and pivot at the middle of the parent.
engine::RectTransform* centred(const std::string& name, engine::GameObject* parent,
                               engine::Vec2 pos, engine::Vec2 size);
// A child stretched over its parent, inset by the margins.
engine::RectTransform* fill(const std::string& name, engine::GameObject* parent, float left = 0,
                            float bottom = 0, float right = 0, float top = 0);
// A plain rounded panel on an object.
engine::ui::Image* panel(engine::GameObject* go, engine::Color c, float corner = kCorner);
// A label on an object (its rectangle is the text box).
engine::ui::Label* label(engine::GameObject* go, const std::string& text, float size,
                         engine::Color c);
// The full path of the picture assets/FOLDER/NAME.svg.
std::string picturePath(const std::string& folder, const std::string& name);
// The picture at `path` filling the object (aspect kept, taking no taps).
engine::ui::Image* image(engine::GameObject* go, const std::string& path,
                         engine::Color tint = {1, 1, 1, 1});
// A round-cornered button face that shrinks a little while pressed.
engine::ui::Button* button(engine::GameObject* go, engine::Color face, float corner = kCorner);

}  // namespace Look
