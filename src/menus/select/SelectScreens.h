#pragma once
// Builders of the stage list, the maze-type screen and the trophy screen.
// Each fills `root` (an object with a Canvas, made by the launch set) with the
// screen's objects and adds the controller to it. They open a BuildScope of
// their own, so the controllers wake with their fields filled in whether or
// not the caller builds a screen set.
namespace engine {
class GameObject;
}
class StageSelectViewController;
class MazeTypeSelectViewController;
class TrophyViewController;

namespace SelectScreens {

// The list holds one tile per level of a kind: 200 unless asked otherwise.
StageSelectViewController* BuildStageSelect(engine::GameObject& root, int tileCount = 200);
MazeTypeSelectViewController* BuildMazeTypeSelect(engine::GameObject& root);
TrophyViewController* BuildTrophy(engine::GameObject& root);

}  // namespace SelectScreens
