#pragma once
// Building blocks of the menu screens: the night palette, text sizes, the
// menus' few texts in the three languages, and small makers for interface
// objects on a canvas 3120 units high.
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

namespace MenuLook {

inline const engine::Color kNight = engine::Color::rgb255(40, 30, 70);
inline const engine::Color kNightDeep = engine::Color::rgb255(22, 16, 44);
inline const engine::Color kPanel = engine::Color::rgb255(58, 43, 96);
inline const engine::Color kPanelLight = engine::Color::rgb255(82, 62, 128);
inline const engine::Color kTrack = engine::Color::rgb255(68, 49, 99);
inline const engine::Color kLavender = engine::Color::rgb255(221, 204, 250);
inline const engine::Color kPaleBlue = engine::Color::rgb255(149, 186, 234);
inline const engine::Color kGold = engine::Color::rgb255(253, 211, 101);
inline const engine::Color kGoldDeep = engine::Color::rgb255(232, 164, 48);
inline const engine::Color kInk = engine::Color::rgb255(45, 28, 70);

inline constexpr float kTitle = 150;
inline constexpr float kHeading = 110;
inline constexpr float kBody = 80;
inline constexpr float kCaption = 60;
inline constexpr float kCorner = 60;

// Canvas orders of the menu screens, back to front.
inline constexpr int kBackgroundOrder = -20;
inline constexpr int kSunOrder = -10;
inline constexpr int kMainOrder = 0;
inline constexpr int kScreenOrder = 5;  // trophies, maze types, stage list
inline constexpr int kBottomStripOrder = 8;
inline constexpr int kNavBarOrder = 10;
inline constexpr int kSettingsOrder = 40;
inline constexpr int kRateOrder = 45;
inline constexpr int kSplashOrder = 60;

// Height of the navigation bar (canvas units) and of the space it leaves.
inline constexpr float kNavBarHeight = 260;

// The menus' own texts by key ("PLAY", "TROPHIES", ...), in the device's language.
const std::string& Text(const std::string& key);

// A root object with a Canvas (and a RectTransform) at `order`.
engine::Canvas* canvasRoot(const std::string& name, int order);
// A child with a RectTransform anchored at `anchor` (both anchors), pivot
// `pivot`, at `pos`, of `size`.
engine::RectTransform* node(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                            engine::Vec2 pivot, engine::Vec2 pos, engine::Vec2 size);
// A centred child: anchors and pivot at the middle of the parent.
engine::RectTransform* centred(const std::string& name, engine::GameObject* parent, engine::Vec2 pos,
                               engine::Vec2 size);
// A child stretched over its parent, inset by the margins.
engine::RectTransform* fill(const std::string& name, engine::GameObject* parent, float left = 0, float bottom = 0,
                            float right = 0, float top = 0);
engine::ui::Image* panel(engine::GameObject* go, engine::Color c, float corner = kCorner);
engine::ui::Label* label(engine::GameObject* go, const std::string& text, float size, engine::Color c);
// assets/menus/NAME.svg, filling the object (aspect kept).
engine::ui::Image* picture(engine::GameObject* go, const std::string& name, engine::Color tint = {1, 1, 1, 1});
std::string picturePath(const std::string& name);
// A rounded button face.
engine::ui::Button* button(engine::GameObject* go, engine::Color face, float corner = kCorner);

// Opacity of an interface graphic (image or label), 0..1.
float opacityOf(engine::GameObject* go);
void setOpacity(engine::GameObject* go, float alpha);

}  // namespace MenuLook
