#include "board/CircularMazeGenerator.h"

#include "board/LevelWalls.h"

void CircularMazeGenerator::SetCollapse(CircularMazeDataType::Collapse& c) {
    c.TopHash = CircularMazeDataType::Collapse::ToSet(c.Top);
    c.LeftHash = CircularMazeDataType::Collapse::ToSet(c.Left);
    c.BottomHash = CircularMazeDataType::Collapse::ToSet(c.Bottom);
    c.RightHash = CircularMazeDataType::Collapse::ToSet(c.Right);
    collapse_ = &c;
}

void CircularMazeGenerator::CreateLayout(const std::function<void()>& callback) {
    radius = radiusUnit * static_cast<float>(size - 1);
    PrepareBoard(MazeType::Circular);
    ShowPicture("Materials/Circular_Maze", "mazes/circular/svg/maze_circular_");
    OpenWalls open = collapse_ ? LevelWalls::Circular(*collapse_) : OpenWalls{};
    MakeCells(BoardLayout::Circular(size, open));
    if (callback) callback();
}
