#pragma once
// The long-lived holder of the pictures the settings and the progress choose
// between: token and target characters and the trophies (resource paths).
#include <string>
#include <vector>

#include "data/ServiceHolders.h"
#include "engine/Component.h"

class ResourceController : public engine::Component, public IResourceController {
 public:
  static constexpr int kTrophyCount = 60;

  std::string playerCharacter0, targetCharacter0;
  std::string playerCharacter1, targetCharacter1;
  std::string playerCharacter2, targetCharacter2;
  std::vector<std::string> circularTopPieces;
  std::vector<std::string> circularArcPieces;
  std::vector<std::string> trophyPictures;  // the first earned first

  // Fills the fields with the shipped pictures.
  void awake() override;
  void onDestroy() override;

  std::string playerCharacter(int index) const override;
  std::string targetCharacter(int index) const override;
  const std::vector<std::string>& trophies() const override { return trophyPictures; }
};
