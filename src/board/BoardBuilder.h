#pragma once
// What the three board builders share: the board object with its registry,
// made on the first build and emptied by later ones, and the cell objects
// made from the layout (walls as child objects, the fill area as a child).
#include <functional>
#include <string>

#include "board/BoardLayout.h"
#include "board/Maze.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class BoardBuilder : public engine::Component {
 public:
  // The board object ("Maze"); absent until the first build.
  engine::GameObject* mazeParent = nullptr;
  // Where the board object goes (a root of the active set when null).
  engine::GameObject* boardHolder = nullptr;
  // Told about the board object once, when it is made (the screen and the
  // game controller keep its registry).
  std::function<void(Maze*)> onBoardCreated;
  // The picture element behind the board: the level's board picture, a
  // soft glow of the walls lined up with the cells. Made on the first build
  // when none is given.
  engine::GameObject* mazeSVG = nullptr;
  // The level picture shown ("mazes/grid/svg/maze_grid_7") and its size in
  // world units (from its view box); zero when the picture is missing.
  std::string mazePictureName;
  engine::Vec2 mazePictureSize{};
  // Rasterise the picture again for this many screen pixels per world unit
  // (after the camera has been fitted to the board).
  void FitPicture(float pixelsPerUnit);

  Maze* maze() const;

  // Drawing order of the board's parts.
  static constexpr int kPictureOrder = -5;
  // Until the camera is fitted, the picture is rasterised at its own size.
  static constexpr float kGlowPixelsPerUnit = 64.0f;
  static constexpr int kFillOrder = 0;
  static constexpr int kWallOrder = 10;

 protected:
  // Make or empty the board object; its registry gets the kind.
  void PrepareBoard(MazeType type);
  // Make the cell objects of the layout under the board object, in order.
  void MakeCells(const BoardPlan& plan, float cellSize = 1.0f);
  // The level's picture, pictureBase + the level index, tinted as the walls' glow.
  void ShowPicture(const std::string& pictureBase);

 private:
  float cellSize_ = 1.0f;
};
