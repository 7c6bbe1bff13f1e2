#pragma once
// Node: one square of the path finder's grid, with the costs of the last
// search that reached it. A plain value kept in GridManager's node array.
#include "platform/math/Vec3.h"

namespace Vantorel {

struct Node {
  bool walkable = true;         ///< no obstacle overlaps the node
  plat::Vec3 worldPosition;     ///< the node's centre
  int gridX = 0, gridY = 0;     ///< its indices in the grid
  int gCost = 0;                ///< cost from the start in the last search that reached it
  int hCost = 0;                ///< estimated cost to the target in that search
  int parent = -1;              ///< index (in the grid's array) of its predecessor, -1 for none

  Node() = default;
  Node(bool w, const plat::Vec3& pos, int x, int y) : walkable(w), worldPosition(pos), gridX(x), gridY(y) {}
  int fCost() const { return gCost + hCost; }  ///< gCost + hCost
};

}  // namespace Vantorel
