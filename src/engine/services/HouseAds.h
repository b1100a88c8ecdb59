#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {

// How advertisements behave: normal cards with countdowns; instant (every
// advertisement completes on the next frame, for tests); none (nothing ever loads).
enum class AdsMode { Normal, Instant, None };
std::optional<AdsMode> parseAdsMode(const std::string& text);

// Our own house advertisements (no ad network is reachable): a banner strip,
// an interstitial card that can be closed after a countdown, and a rewarded
// card that completes when its countdown runs out or is skipped. Every shown
// advertisement delivers exactly one completion callback. The cards are drawn
// by the program from the state read here.
class HouseAds {
 public:
  enum class Kind { None, Interstitial, Rewarded };

  static constexpr float kInterstitialCountdown = 3.0f;  // seconds before the close button works
  static constexpr float kRewardedCountdown = 5.0f;      // seconds to watch for the reward
  static constexpr int kCreatives = 3;                   // different house cards, shown in turn

  static HouseAds& instance();

  void setMode(AdsMode mode) { mode_ = mode; }
  AdsMode mode() const { return mode_; }

  void initialize() { initialized_ = true; }

  // Whether advertisements can be had, which the screens ask before they show
  // the banner and ask for the cards. Our cards are part of the game and need
  // no network, so the machine's network interfaces do not matter; only
  // --offline keeps them away, to play the game as it runs where advertisements
  // come from a network and the device has none. (Advertisements fetched from
  // a network would ask Services::isInternetReachable() here.)
  static bool isReachable();
  bool isInitialized() const { return initialized_; }

  // The bottom banner of standard size (drawn while shown, never in mode none).
  void showBanner();
  void hideBanner() { bannerShown_ = false; }
  bool isBannerShown() const { return bannerShown_; }

  // Requests load an advertisement of that kind; shows need a loaded one.
  void loadInterstitial();
  void loadRewarded();
  bool isInterstitialLoaded() const { return interstitialLoaded_; }
  bool isRewardedReady() const { return rewardedLoaded_; }
  // false (and nothing shown) when none is loaded or another card is up.
  bool showInterstitial();
  bool showRewarded();

  // Completion callbacks, delivered on the main thread from update/close/skip.
  std::function<void()> onInterstitialClosed;
  std::function<void()> onRewardedCompleted;
  std::function<void()> onRewardedSkipped;

  // The card being shown.
  Kind showing() const { return showing_; }
  int creative() const { return creative_; }
  float secondsLeft() const { return left_; }
  // The interstitial's close button works once its countdown is over.
  bool canClose() const { return showing_ == Kind::Interstitial && left_ <= 0.0f; }

  // Player actions on the card: close the interstitial (ignored before the
  // countdown ends), skip the rewarded card (no reward).
  void close();
  void skip();

  // Runs the countdowns; in instant mode completes the card shown in the
  // previous frame. The program calls it once a frame, before the frame's updates.
  void update(float dt);

  void reset();

 private:
  void finish(Kind kind, bool rewarded);

  AdsMode mode_ = AdsMode::Normal;
  bool initialized_ = false;
  bool bannerShown_ = false;
  bool interstitialLoaded_ = false;
  bool rewardedLoaded_ = false;
  Kind showing_ = Kind::None;
  int creative_ = 0;
  int shownCount_ = 0;
  float left_ = 0.0f;
};

}  // namespace engine
