#pragma once
// The three trail colours the settings screen offers, and the pictures and
// texts of the settings screen and the rating prompt.
//
// The trail colours were chosen against the board: each stands out from the
// floor and the background by at least 3:1 in contrast, and from the walls,
// the gold hint line and each other, also as seen with protanopia,
// deuteranopia and tritanopia (tests/menus_settings check this).
#include <array>
#include <string>

#include "engine/Math.h"

namespace SettingsLook {

struct LineColorChoice {
  const char* name;  // the button's object name suffix and its caption key
  engine::Color color;
};

// Sky is the game's first-run trail colour; coral and mint are ours.
inline const std::array<LineColorChoice, 3> kLineColors = {{
    {"Sky", engine::Color::rgb255(149, 186, 234)},
    {"Coral", engine::Color::rgb255(255, 122, 92)},
    {"Mint", engine::Color::rgb255(92, 236, 180)},
}};

// The effect sounds, in setting order, with their icon pictures and captions.
struct EffectSoundChoice {
  const char* icon;
  const char* caption;
};
inline const std::array<EffectSoundChoice, 3> kEffectSounds = {{
    {"sound_wood", "WOOD"},
    {"sound_bell", "BELL"},
    {"sound_drop", "DROP"},
}};

// assets/settings/NAME.svg
std::string picturePath(const std::string& name);

// The settings screen's and the rating prompt's texts in the device's
// language (keyed by the English text); the key itself when unknown.
std::string Text(const std::string& key);

}  // namespace SettingsLook
