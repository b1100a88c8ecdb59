// The launch set's stage list, maze-type screen and trophy screen.
#include "menus/MazeTypeSelectViewController.h"
#include "menus/MenuScreens.h"
#include "menus/StageSelectViewController.h"
#include "menus/TrophyViewController.h"
#include "menus/select/SelectScreens.h"

// Handing back the interface pointer needs the controller's full definition, as in the two
// builders below.
ITrophyScreen* MenuScreens::BuildTrophyViewController(engine::GameObject& root) {
  return SelectScreens::BuildTrophy(root);
}

IMazeTypeScreen* MenuScreens::BuildMazeTypeSelectViewController(engine::GameObject& root) {
  return SelectScreens::BuildMazeTypeSelect(root);
}

// No tile count is passed, so the list gets the default of 200.
IStageScreen* MenuScreens::BuildStageSelectViewController(engine::GameObject& root) {
  return SelectScreens::BuildStageSelect(root);
}
