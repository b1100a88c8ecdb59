/*
 * Resolves picture names under the "play" folder and hands the drawing to Look.
 */
#include "play/GameUi.h"

namespace GameUi {

std::string picturePath(const std::string& name) {
  return Look::picturePath("play", name);
}

engine::ui::Image* picture(engine::GameObject* go, const std::string& name, engine::Color tint) {
  return Look::image(go, picturePath(name), tint);
}

}  // namespace GameUi
