#pragma once
// The game screen's overlay layers as the screen builder makes them. Each
// maker puts one object under `parent`, named after the layer's class
// ("GameClearLayer", ...), carrying the layer component and its own canvas
// (drawn above the game screen's canvas, sorting order 100 and up); its
// buttons are child objects named after their fields ("nextButton", ...), so
// scripts can wait for a layer and tap "GamePauseLayer/closeButton".
//
// The clear and pause layers start with their object on and hidden (not
// drawn, taking no taps); the reward and how-to-play layers start with their
// object off.
namespace engine {
class GameObject;
}
class GameClearLayer;
class GamePauseLayer;
class RewardLayer;
class HowToPlayLayer;

GameClearLayer* makeGameClearLayer(engine::GameObject* parent);
GamePauseLayer* makeGamePauseLayer(engine::GameObject* parent);
RewardLayer* makeRewardLayer(engine::GameObject* parent);
HowToPlayLayer* makeHowToPlayLayer(engine::GameObject* parent);
