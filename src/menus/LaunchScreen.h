#pragma once
// The launch set "Launch": the menus' camera and background, the launch
// screen's panel (logo, trophy picture and label, start and trophy buttons),
// the navigation bar, the trophy, maze-type and stage-select layers, the strip
// behind the bottom banner, the settings screen, the rating prompt, the
// leave-the-app layer and the LaunchViewController that runs them.
//
// The title's layout is shared with the splash, whose "Splash…" graphics
// mimic it so the hand-over from the splash is seamless.
#include <string>

#include "engine/Math.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Scene;
class SceneManager;
namespace ui {
class Button;
class Image;
class Label;
}  // namespace ui
}  // namespace engine

namespace LaunchScreen {

inline constexpr const char* kSetName = "Launch";

// Where the logo rests on the launch screen (from the screen's centre) and
// how large it is drawn there.
inline constexpr float kLogoY = 730.0f;
inline constexpr float kLogoScale = 2.5f;
// Opacity of the sun's glow behind the logo (175/255).
inline constexpr float kLightingAlpha = 0.6862745f;

// The graphics of the title screen, made under `parent` (a canvas root).
// With `splash`, every graphic is named "Splash_…" (the glow
// "Splash_Lighting"), starts transparent and takes no taps; otherwise the
// buttons are live and named startButton and trophyButton.
struct TitleParts {
  engine::GameObject* panel = nullptr;
  engine::ui::Image* lighting = nullptr;
  engine::ui::Image* trophyImage = nullptr;
  // The dotted outline of a trophy to come, shown while there is none.
  engine::ui::Image* trophyFrame = nullptr;
  engine::ui::Label* trophyText = nullptr;
  engine::ui::Button* startButton = nullptr;
  engine::ui::Button* trophyButton = nullptr;
};
TitleParts BuildTitle(engine::GameObject* parent, bool splash);

// The night sky filling `parent`: a smooth gradient made small and
// stretched, with the stars, the faint maze lines and the hills sharp on top
// of it (made at screen size). Both take `alpha` and no taps.
// The night sky filling its parent: the gradients, and over them the stars,
// the faint maze lines and the hills (faded together by `stars`).
struct SkyParts {
  engine::ui::Image* sky = nullptr;
  engine::CanvasGroup* stars = nullptr;
};
SkyParts BuildSky(const std::string& name, engine::GameObject* parent, float alpha);

// The logo: the maze emblem over the words "Trail Maze" (drawn at scale 1;
// the launch screen shows it at kLogoScale).
engine::GameObject* BuildLogo(const std::string& name, engine::GameObject* parent);

// The navigation bar's objects (back, coins, settings, background) under a
// canvas root; with `splash`, transparent look-alikes named "Splash_…".
struct BarParts {
  engine::GameObject* bar = nullptr;
  engine::ui::Image* background = nullptr;
  engine::ui::Label* coinText = nullptr;
  engine::ui::Button* backButton = nullptr;
  engine::ui::Button* settingsButton = nullptr;
};
BarParts BuildBar(engine::GameObject* parent, bool splash);

// Registers the builder of "Launch" (once).
void Register(engine::SceneManager& scenes);
void Build(engine::Scene& scene);

}  // namespace LaunchScreen
