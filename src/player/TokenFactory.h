#pragma once
// Makes the token object of a board kind (detector, token behaviour, body
// picture with its shine, the eight direction arrows) and the target marker.
#include "board/Maze.h"

namespace engine {
class GameObject;
}
class Player;

struct TokenObjects {
  engine::GameObject* token = nullptr;
  Player* player = nullptr;
  engine::GameObject* target = nullptr;
};

namespace TokenFactory {

// Sorting orders: above the board's walls.
inline constexpr int kTargetOrder = 15;
inline constexpr int kTokenOrder = 20;

// `character` 0..2 picks the token and target pictures.
TokenObjects Make(MazeType type, engine::GameObject* parent, int character);
// The pictures of a character choice (files under the assets folder).
std::string TokenPicture(int character);
std::string TargetPicture(int character);
// Puts another character's pictures on existing objects.
void ApplyCharacter(const TokenObjects& t, int character);

}  // namespace TokenFactory
