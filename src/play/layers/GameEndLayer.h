#pragma once
// The leave-the-app layer of the launch screen: rate the app, quit, close.
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

class GameEndLayer : public engine::Component {
 public:
  engine::GameObject* panel = nullptr;
  engine::ui::Button* reviewButton = nullptr;
  engine::ui::Button* quitButton = nullptr;
  engine::ui::Button* closeButton = nullptr;

  // Upper offset of the panel on a screen of height / width `ratio`. The
  // close button is the card's last row wherever the card stands.
  static float PanelUpperOffset(float ratio);

  // Set GameHelper::isShowEndLayer; switch the object on; show it 0.01 s later.
  void Show();
  // Clear GameHelper::isShowEndLayer; hide; switch the object off.
  void Dismiss();
  bool isShown() const;
  // The back key on the launch screen: closes the layer when it is open
  // (GameHelper::isShowEndLayer), opens it otherwise.
  void OnBackKey();
  // Place the panel and the close button by the screen's shape (when made).
  void Layout();

  void awake() override;
  void start() override;
  void onDestroy() override;
};
