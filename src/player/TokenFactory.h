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
// An arrow is a chevron this many of its own units across and long, drawn at
// this scale (it pulses from there to 1.5 times as large).
inline constexpr float kArrowWidth = 1.2f;
inline constexpr float kArrowLength = 0.9f;
inline constexpr float kArrowScale = 0.1f;

// `character` 0..2 picks the token and target pictures.
TokenObjects Make(MazeType type, engine::GameObject* parent, int character);
// The pictures of a character choice (files under the assets folder).
std::string TokenPicture(int character);
std::string TargetPicture(int character);
// Puts another character's pictures on existing objects.
void ApplyCharacter(const TokenObjects& t, int character);

}  // namespace TokenFactory
