/*
 * Samples obstacles once per node with the physics engine and stores the result in a flat array.
 * CreateGrid fixes the sizes and order that the lookups depend on, so changed settings take effect
 * when it runs again. World points and neighbours are both resolved through index, which holds the
 * bounds check.
 */
#include "mechanics/GridManager.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Physics.h"

namespace Vantorel {

void GridManager::registerOps(plat::OpTable<GridManager>& t) { t.add("CreateGrid", &GridManager::CreateGrid); }

plat::Vec3 GridManager::corner() const {
  const plat::Vec3 p = transform().position();
  return {p.x - gridWorldSize.x / 2, p.y - gridWorldSize.y / 2, p.z};
}

void GridManager::CreateGrid() {
  grid.clear();
  gridSizeX = gridSizeY = 0;
  nodeDiameter = nodeRadius * 2;
  // Written as negated comparisons so that NaN is refused too.
  if (!(nodeRadius > 0) || !(gridWorldSize.x > 0) || !(gridWorldSize.y > 0)) {
    plat::Log::error("GridManager '" + gameObject().name() + "': node radius and grid size must be above 0");
    return;
  }
  // Rounds to whole nodes: a width of 10.4 with radius 0.5 gives 10 nodes, the last 0.4 staying
  // uncovered.
  gridSizeX = plat::mathf::roundToInt(gridWorldSize.x / nodeDiameter);
  gridSizeY = plat::mathf::roundToInt(gridWorldSize.y / nodeDiameter);
  const plat::Vec3 c = corner();
  grid.reserve(static_cast<size_t>(gridSizeX) * static_cast<size_t>(std::max(gridSizeY, 0)));
  // x outside and y inside produces the order index computes: with gridSizeY 5, node [2, 3] is at
  // 2 * 5 + 3 = 13.
  for (int x = 0; x < gridSizeX; ++x) {
    for (int y = 0; y < gridSizeY; ++y) {
      const plat::Vec3 centre{c.x + x * nodeDiameter + nodeRadius, c.y + y * nodeDiameter + nodeRadius, c.z};
      // The sphere just reaches the middle of the node's edges, so an obstacle touching a corner
      // alone leaves it walkable.
      const bool walkable = !plat::Physics::checkSphere(centre, nodeRadius, obstacleMask);
      grid.emplace_back(walkable, centre, x, y);
    }
  }
}

int GridManager::index(int x, int y, int sizeX, int sizeY) {
  if (x < 0 || y < 0 || x >= sizeX || y >= sizeY) return -1;
  return x * sizeY + y;
}

int GridManager::NodeFromWorldPoint(const plat::Vec3& p) const {
  if (grid.empty()) return -1;
  const plat::Vec3 c = corner();
  auto cell = [&](float v, int size) {
    const float f = std::floor(v / nodeDiameter);
    // Points before the corner go to node 0, and the cast below never sees a negative or NaN
    // value.
    if (!(f >= 0)) return 0;  // also NaN
    return f >= static_cast<float>(size) ? size - 1 : static_cast<int>(f);
  };
  return index(cell(p.x - c.x, gridSizeX), cell(p.y - c.y, gridSizeY));
}

std::vector<int> GridManager::GetNeighbours(const Node& node) const {
  return neighbours(node, gridSizeX, gridSizeY);
}

std::vector<int> GridManager::neighbours(const Node& node, int sizeX, int sizeY) {
  std::vector<int> out;
  const int offsets[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& o : offsets) {
    const int i = index(node.gridX + o[0], node.gridY + o[1], sizeX, sizeY);
    if (i >= 0) out.push_back(i);
  }
  return out;
}

}  // namespace Vantorel
