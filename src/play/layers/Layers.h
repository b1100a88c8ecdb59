#pragma once
// The overlay layers as the screen builders make them. Each maker puts one
// root object under `parent` (nullptr: a root of the set being built), named
// after the layer's class ("GameClearLayer", ...), carrying the layer
// component and its own canvas (drawn above the screen's canvas, sorting
// order 100 and up); its buttons are child objects named after their fields
// ("nextButton", ...), so scripts can wait for a layer and tap
// "GamePauseLayer/closeButton". A hidden layer's canvas is off, so it is
// neither drawn nor taking taps, and scripts do not see it.
//
// The clear and pause layers start with their object on and hidden; the
// reward, how-to-play and end layers start with their object off.
namespace engine {
class GameObject;
}
class GameClearLayer;
class GamePauseLayer;
class RewardLayer;
class HowToPlayLayer;
class GameEndLayer;
class ConfettiController;

GameClearLayer* makeGameClearLayer(engine::GameObject* parent);
GamePauseLayer* makeGamePauseLayer(engine::GameObject* parent);
RewardLayer* makeRewardLayer(engine::GameObject* parent);
HowToPlayLayer* makeHowToPlayLayer(engine::GameObject* parent);
// For the launch screen.
GameEndLayer* makeGameEndLayer(engine::GameObject* parent);
// The confetti: an object "ConfettiController" with its own top-most canvas
// and three effects ("Confetti_0" .. "Confetti_2"), kept alive across
// screen sets. Made once; later calls return the one there is.
ConfettiController* ensureConfetti();
