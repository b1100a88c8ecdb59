#pragma once
// The game screen set "Game": cameras, background, the three board builders,
// the three tokens and the target, the hint line, the interface (navigation
// bar, time bar with stars, clock, level label, bottom bar with the hint and
// move-center buttons), the overlay layers, the gesture controller, the game
// controller and the game screen controller. Everything but the game screen
// controller starts switched off; a start-game screen event switches on what
// one maze kind needs.
#include "data/MazeKind.h"

namespace engine {
class Engine;
class Scene;
class SceneManager;
}  // namespace engine

namespace GameScreen {

inline constexpr const char* kSetName = "Game";
// Object layers of the game screen (camera culling masks).
inline constexpr int kBoardLayer = 0;
inline constexpr int kBgLayer = 8;
inline constexpr int kFrontLayer = 9;
// Canvas sorting orders: the screen's interface, then its bar; layers from 100.
inline constexpr int kHudOrder = 10;
inline constexpr int kNavBarOrder = 11;

// Registers the builder of "Game" (once).
void Register(engine::SceneManager& scenes);
// The builder itself.
void Build(engine::Scene& scene);

// Opens level `gameIdx` (0..199) of a kind as if tapped in the stage list:
// sets the level and the kind, makes the game set the active one (loading it
// on top of the menus when they are loaded, alone otherwise) and raises the
// start-game screen event. Makes and publishes the sound and resource
// holders when nobody has yet.
void StartLevel(engine::Engine& engine, MazeKind kind, int gameIdx);

}  // namespace GameScreen
