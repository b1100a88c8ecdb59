#pragma once
// Building blocks of the menu screens: the night palette, text sizes, the
// menus' few texts in the three languages, and small makers for interface
// objects on a canvas 3120 units high.
#include <string>

#include "play/look/Look.h"

namespace MenuLook {

using Look::canvasRoot, Look::node, Look::centred, Look::fill, Look::panel, Look::label,
    Look::button;
using Look::kNight, Look::kPanel, Look::kPanelLight, Look::kTrack, Look::kLavender, Look::kPaleBlue,
    Look::kGold;
using Look::kTitle, Look::kHeading, Look::kBody, Look::kCaption, Look::kCorner;
// The menus' night is a shade deeper than the game screen's, their deep gold
// warmer, and dark ink goes on gold.
inline const engine::Color kNightDeep = engine::Color::rgb255(22, 16, 44);
inline const engine::Color kGoldDeep = engine::Color::rgb255(232, 164, 48);
inline const engine::Color kInk = engine::Color::rgb255(45, 28, 70);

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

// assets/menus/NAME.svg, filling the object (aspect kept).
engine::ui::Image* picture(engine::GameObject* go, const std::string& name,
                           engine::Color tint = {1, 1, 1, 1});
std::string picturePath(const std::string& name);

// Opacity of an interface graphic (image or label), 0..1.
float opacityOf(engine::GameObject* go);
void setOpacity(engine::GameObject* go, float alpha);

}  // namespace MenuLook
