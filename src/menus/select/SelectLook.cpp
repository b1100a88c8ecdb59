/*
 * Makes the pictures and the heading ribbon shared by the selection screens. Ribbon places its
 * picture through Picture, which finds the file through PicturePath.
 */
#include "menus/select/SelectLook.h"

#include "engine/GameObject.h"
#include "engine/gfx/RectTransform.h"
#include "engine/ui/Label.h"
#include "menus/MenuLook.h"

namespace SelectLook {

std::string PicturePath(const std::string& name) {
  return Look::picturePath("select", name);
}

engine::ui::Image* Picture(engine::GameObject* go, const std::string& name, engine::Color tint) {
  return Look::image(go, PicturePath(name), tint);
}

// The ribbon's centre lies 450 below the top edge, so at 272 high it covers 314 to 586. The
// returned transform lets a controller move it later.
engine::RectTransform* Ribbon(engine::GameObject& root, const std::string& text) {
  using namespace MenuLook;
  engine::RectTransform* ribon =
      node("ribon", &root, {0.5f, 1}, {0.5f, 0.5f}, {0, -450}, {1250, 272});
  SelectLook::Picture(ribon->gameObject(), "ribbon");
  auto* l =
      label(node("ribonText", ribon->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 9}, {860, 170})
                ->gameObject(),
            text, 104, kLavender);
  l->raycastTarget = false;
  return ribon;
}

const std::string& Text(const std::string& key) {
  return MenuLook::Text(key);
}

}  // namespace SelectLook
