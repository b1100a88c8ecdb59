/*
 * Fills the picture paths once in awake and serves them by index; until awake has run they are
 * empty.
 */
#include "play/ResourceController.h"

#include "data/GameHelper.h"
#include "engine/services/Resources.h"
#include "player/TokenFactory.h"

void ResourceController::awake() {
  playerCharacter0 = TokenFactory::TokenPicture(0);
  targetCharacter0 = TokenFactory::TargetPicture(0);
  playerCharacter1 = TokenFactory::TokenPicture(1);
  targetCharacter1 = TokenFactory::TargetPicture(1);
  playerCharacter2 = TokenFactory::TokenPicture(2);
  targetCharacter2 = TokenFactory::TargetPicture(2);
  // Clearing first keeps a second run from doubling the list.
  trophyPictures.clear();
  // File numbers start at 1, so trophies()[0] is trophy_1.
  for (int i = 1; i <= kTrophyCount; ++i)
    trophyPictures.push_back(
        engine::Resources::pathOf("trophies/trophy_" + std::to_string(i), "svg"));
}

void ResourceController::onDestroy() {
  // Withdraws only its own pointer, leaving another published holder in place.
  if (GameHelper::resourceController == this) GameHelper::resourceController = nullptr;
}

std::string ResourceController::playerCharacter(int index) const {
  // An index other than 0 or 1 gives the third picture.
  return index == 0 ? playerCharacter0 : index == 1 ? playerCharacter1 : playerCharacter2;
}

std::string ResourceController::targetCharacter(int index) const {
  return index == 0 ? targetCharacter0 : index == 1 ? targetCharacter1 : targetCharacter2;
}
