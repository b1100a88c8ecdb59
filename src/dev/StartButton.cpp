/*
 * Hooks the click once in awake(), but looks the generator up by name at each press; a press that
 * finds none does nothing.
 */
#include "dev/StartButton.h"

#include "board/MazeGenerator.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void StartButton::awake() {
  if (auto* button = gameObject()->getComponent<engine::ui::Button>())
    button->onClick = [this] { OnClick(); };
}

void StartButton::OnClick() {
  engine::GameObject* go = engine::GameObject::findInLoadedScenes("MazeGenerator");
  if (!go) return;
  if (auto* gen = go->getComponent<MazeGenerator>()) gen->GenerateMaze();
}
