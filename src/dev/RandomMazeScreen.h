#pragma once
// The developer screen "random-maze": a random rectangular maze with its
// middle room, a token to play it from the bottom-left corner to the room,
// and buttons for a new maze, a hint and the next maze. Not part of normal
// play.
#include <string>

namespace engine {
class GameObject;
}
class GameTester;
class MazeGenerator;
class Player;
class TestGameController;
class HintLine;

struct RandomMazeScreen {
  static constexpr const char* kSceneName = "RandomMaze";

  engine::GameObject* root = nullptr;
  MazeGenerator* generator = nullptr;
  Player* player = nullptr;
  HintLine* hintLine = nullptr;
  TestGameController* controller = nullptr;
  GameTester* tester = nullptr;
  engine::GameObject* newMazeButton = nullptr;
  engine::GameObject* hintButton = nullptr;
  engine::GameObject* nextButton = nullptr;

  // Makes the screen's objects in the set being built (or the active one).
  static RandomMazeScreen Build(int columns = 10, int rows = 14);
};
