#pragma once
// What the game repository needs from the long-lived service objects. The
// screens' own classes (the sound controller, the resource holder, the
// settings screen, the rating prompt, the ad pacing service) implement these
// and hand themselves to GameHelper when they are made.

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"

namespace engine {
class Camera;
}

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
  // Opens the settings screen (the navigation bar's settings button).
  virtual void Show() {}
  // The camera the settings screen is drawn with (the game screen's front
  // camera while a level runs, the menus' camera otherwise).
  virtual void SetCamera(engine::Camera* /*camera*/) {}
  // The back key: closes the screen when it is open or opening and returns
  // true (the key then does nothing else); false when it is closed.
  virtual bool CloseOnBackKey() { return false; }
};

// The rating prompt.
class IRateAlert {
 public:
  virtual ~IRateAlert() = default;
  // Shows itself if its conditions hold.
  virtual void ShowWhenReady() = 0;
  // The back key: answers "not now" when the prompt is open or opening and
  // returns true (the key then does nothing else); false when it is closed.
  virtual bool CloseOnBackKey() { return false; }
};

// Why an interstitial is asked for.
enum class InterstitialReason { Back = 0, Next = 1, Refresh = 2 };

// Interstitial advertisements, paced: leaving, continuing and restarting a
// level ask for one when isReady().
class IAdService {
 public:
  virtual ~IAdService() = default;
  // An interstitial may be shown now.
  virtual bool isReady() const = 0;
  // Show an interstitial for leaving a level for the stage list.
  virtual void ShowInterstitialAdForBack() = 0;
  // Show an interstitial for the next level or a restart (Back: as above).
  virtual void ShowInterstitialAd(InterstitialReason reason) {
    if (reason == InterstitialReason::Back) ShowInterstitialAdForBack();
  }
};
