#pragma once
// The route search and the hint line on the game's board registry: the
// board's cells as route cells, the route between two cells as path nodes,
// and the nodes back as points.
#include <vector>

#include "board/Maze.h"
#include "foundation/GameEvent.h"
#include "hints/HintPoint.h"
#include "hints/RouteGraph.h"

namespace MazeRoutes {

RouteBoardKind KindOf(MazeType type);

// The point handed out for a cell: its position on rectangular and
// hexagonal boards, its centre on circular ones (ring 1, whose two halves
// share the centre point, gets the token's point in its half).
HintPoint RoutePointOf(const CellScript& cell, MazeType type);

// Builds `graph` from the board's cells in creation order (allCellScripts,
// or the board's cells before the first Prepare).
void BuildGraph(const Maze& maze, RouteGraph& graph);

// Whether `graph` still describes the board: the same cells, coordinates and
// open walls (a new level of the same size is a new board).
bool GraphMatches(const Maze& maze, const RouteGraph& graph);

// The index of `cell` in the graph built from `maze`, or -1.
int IndexOf(const Maze& maze, const CellScript* cell);

// Path nodes (thousandths of a world unit) and back.
pEventBus::PathNode ToNode(const HintPoint& p);
HintPoint ToPoint(const pEventBus::PathNode& n);
std::vector<pEventBus::PathNode> ToNodes(const std::vector<HintPoint>& points);

}  // namespace MazeRoutes
