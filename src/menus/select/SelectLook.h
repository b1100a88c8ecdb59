#pragma once
// Pictures and the few texts of the stage list, the maze-type screen and the
// trophy screen. Colours, sizes and the small object makers are the game
// menus' (menus/MenuLook.h), so every screen looks like one game.
#include <string>

#include "engine/Math.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class Image;
}
}  // namespace engine

namespace SelectLook {

// assets/select/NAME.svg, by its resource name ("grid_type_mask").
std::string PicturePath(const std::string& name);
// One of those pictures filling `go` (aspect kept, taking no taps).
engine::ui::Image* Picture(engine::GameObject* go, const std::string& name,
                           engine::Color tint = {1, 1, 1, 1});

// The heading ribbon "ribon" hanging from the top of `root`, with `text`.
engine::RectTransform* Ribbon(engine::GameObject& root, const std::string& text);

// "TROPHIES", "MAZE TYPES" in the device's language (English for any other).
const std::string& Text(const std::string& key);

// The look of a trophy that is not earned yet (multiplied into its picture).
inline const engine::Color kTrophyUnearned{0.24f, 0.21f, 0.42f, 0.8f};

}  // namespace SelectLook
