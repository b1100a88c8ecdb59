#pragma once
// Ways of carving a perfect maze (a spanning tree of the playable cells).
// They feel different in play: the backtracker leaves long winding
// corridors with few branches, Prim and Kruskal leave many short dead ends,
// and the growing tree sits in between by how often it follows the newest
// cell.
#include "Board.h"
#include "Rng.h"

namespace levels {

enum class Method { Backtracker, Prim, Kruskal, GrowingTree };

const char* methodName(Method m);

struct CarveRecipe {
  Method method = Method::Backtracker;
  double newest = 0.75;  // growing tree: chance of carving on from the newest cell
};

void carve(MazeLayout& maze, const CarveRecipe& recipe, Rng& rng);

}  // namespace levels
