#pragma once
// What the game repository needs from the long-lived service objects. The
// screens' own classes (the sound controller, the resource holder, the
// settings screen, the rating prompt, the ad pacing service) implement these
// and hand themselves to GameHelper when they are made.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"

// Music and effect sounds.
class ISoundController {
 public:
  virtual ~ISoundController() = default;
  // The step sound the effect-sound setting chooses: 0, 1 or 2.
  virtual engine::AudioClipPtr effectSound(int index) const = 0;
};

// Holder of the character, piece and trophy pictures (picture resource names).
class IResourceController {
 public:
  virtual ~IResourceController() = default;
  virtual std::string playerCharacter(int index) const = 0;  // 0, 1 or 2
  virtual std::string targetCharacter(int index) const = 0;  // 0, 1 or 2
  // The trophy pictures, from the first earned to the last.
  virtual const std::vector<std::string>& trophies() const = 0;
};

// The settings screen.
class ISettingsCanvas {
 public:
  virtual ~ISettingsCanvas() = default;
  // Colour of the line-colour button 0, 1 or 2.
  virtual engine::Color lineColorButtonColor(int index) const = 0;
};

// The rating prompt.
class IRateAlert {
 public:
  virtual ~IRateAlert() = default;
  // Shows itself if its conditions hold.
  virtual void ShowWhenReady() = 0;
};

// Interstitial advertisements, as leaving a level uses them.
class IAdService {
 public:
  virtual ~IAdService() = default;
  // An interstitial may be shown now.
  virtual bool isReady() const = 0;
  // Show an interstitial for leaving a level for the stage list.
  virtual void ShowInterstitialAdForBack() = 0;
};
