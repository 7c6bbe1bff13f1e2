#pragma once
// GridManager: divides a flat (x, y) rectangle centred on its object into
// square nodes; a node is not walkable when an obstacle overlaps it.
#include <vector>

#include "mechanics/Node.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"
#include "platform/physics/LayerMask.h"

namespace Vantorel {

class GridManager : public plat::Behaviour {
  PLAT_COMPONENT(GridManager, plat::Behaviour)

 public:
  plat::Vec2 gridWorldSize;        ///< size of the covered rectangle along x and y
  float nodeRadius = 0.5f;         ///< half the edge of a node
  plat::LayerMask obstacleMask;    ///< layers of the obstacles
  std::vector<Node> grid;          ///< the nodes, index x * gridSizeY + y
  float nodeDiameter = 0;          ///< 2 x nodeRadius
  int gridSizeX = 0, gridSizeY = 0;///< nodes along x and y

  void awake() override { CreateGrid(); }
  /// Builds the nodes; a radius or size of 0 or less is refused (logged) and leaves no nodes.
  void CreateGrid();
  /// The node the point lies in, measured from the grid's corner and clamped to the edge nodes;
  /// -1 when the grid has no nodes.
  int NodeFromWorldPoint(const plat::Vec3& worldPosition) const;
  /// Indices of the existing nodes at (x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1), in this order.
  std::vector<int> GetNeighbours(const Node& node) const;
  /// Index of node [x, y], -1 outside the grid.
  int index(int x, int y) const { return index(x, y, gridSizeX, gridSizeY); }
  /// Index of node [x, y] in an array of sizeX x sizeY nodes, -1 outside.
  static int index(int x, int y, int sizeX, int sizeY);
  /// GetNeighbours over an array of sizeX x sizeY nodes.
  static std::vector<int> neighbours(const Node& node, int sizeX, int sizeY);
  /// The grid's bottom-left corner in world space.
  plat::Vec3 corner() const;
  static void registerOps(plat::OpTable<GridManager>& t);
};

}  // namespace Vantorel
