#pragma once
// The game screen's look: the shared palette, text sizes and object makers
// (play/look/Look.h) and the game screen's own pictures, assets/play/*.svg.
#include <string>

#include "play/look/Look.h"

namespace GameUi {

using Look::kNight, Look::kNightDeep, Look::kPanel, Look::kPanelLight, Look::kTrack,
    Look::kLavender, Look::kPaleBlue, Look::kGold, Look::kHintGold, Look::kLostStar, Look::kWarn;
using Look::kTitle, Look::kHeading, Look::kBody, Look::kCaption, Look::kCorner;
using Look::node, Look::fill, Look::panel, Look::label, Look::button;

// A picture of the game's own (assets/play/NAME.svg) filling the object.
engine::ui::Image* picture(engine::GameObject* go, const std::string& name,
                           engine::Color tint = {1, 1, 1, 1});
// The full path of one of those pictures.
std::string picturePath(const std::string& name);

}  // namespace GameUi
