#pragma once
// What the three board builders share: the board object with its registry,
// made on the first build and emptied by later ones, and the cell objects
// made from the layout (walls as child objects, the fill area as a child).
#include <functional>
#include <string>

#include "board/BoardLayout.h"
#include "board/Maze.h"
#include "engine/Component.h"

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
    // The level picture shown behind the board ("mazes/grid/svg/maze_grid_7").
    std::string mazePictureName;
    std::function<void(const std::string& material, const std::string& picture)> onShowPicture;

    Maze* maze() const;

    // Drawing order of the board's parts.
    static constexpr int kFillOrder = 0;
    static constexpr int kWallOrder = 10;

protected:
    // Make or empty the board object; its registry gets the kind.
    void PrepareBoard(MazeType type);
    // Make the cell objects of the layout under the board object, in order.
    void MakeCells(const BoardSpec& spec, float cellSize = 1.0f);
    void ShowPicture(const std::string& material, const std::string& pictureBase);

private:
    float cellSize_ = 1.0f;
};
