// Grid path finder: node grid sizes, point lookup, the search's paths (against
// a plain open-list search on random grids) and following a path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "mechanics/GridManager.h"
#include "mechanics/Pathfinding.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace Vantorel {
namespace {

using plat::Vec2;
using plat::Vec3;

// The search as first written: a list scanned for the lowest (f, h), earliest entry first.
std::vector<int> listSearch(std::vector<Node> nodes, int sx, int sy, int start, int end) {
  // `nodes` is a copy, so this reset leaves the caller's nodes alone, and costs from an earlier
  // search cannot shift this one.
  for (Node& n : nodes) n.gCost = n.hCost = 0, n.parent = -1;
  std::vector<int> open{start};
  std::vector<bool> closed(nodes.size(), false);
  const Node& e = nodes[static_cast<size_t>(end)];
  while (!open.empty()) {
    size_t best = 0;
    for (size_t i = 1; i < open.size(); ++i) {
      const Node& a = nodes[static_cast<size_t>(open[i])];
      const Node& b = nodes[static_cast<size_t>(open[best])];
      // Both comparisons are strict, so the entry pushed first wins a full tie. With (f, h) of
      // (20, 10), (20, 0), (20, 0) the second entry is taken.
      if (a.fCost() < b.fCost() || (a.fCost() == b.fCost() && a.hCost < b.hCost)) best = i;
    }
    const int cur = open[best];
    // Erasing keeps the order of the remaining entries. Filling the gap with the last entry would
    // change which tie counts as earliest, and so which path comes back.
    open.erase(open.begin() + static_cast<long>(best));
    closed[static_cast<size_t>(cur)] = true;
    if (cur == end) {
      std::vector<int> path;
      // The walk goes back over the parents and leaves the start out, so start == end gives an
      // empty path, just as an unreachable end does.
      for (int i = end; i != start; i = nodes[static_cast<size_t>(i)].parent) path.insert(path.begin(), i);
      return path;
    }
    for (int nb : GridManager::neighbours(nodes[static_cast<size_t>(cur)], sx, sy)) {
      Node& n = nodes[static_cast<size_t>(nb)];
      // Only neighbours are tested, so a blocked start is still expanded, while a blocked end is
      // not entered from another node.
      if (!n.walkable || closed[static_cast<size_t>(nb)]) continue;
      const int g = nodes[static_cast<size_t>(cur)].gCost + Pathfinding::GetDistance(nodes[static_cast<size_t>(cur)], n);
      const bool inOpen = std::find(open.begin(), open.end(), nb) != open.end();
      // An unlisted node still has gCost 0 from the reset, so `!inOpen` is what lets its first
      // cost in. A listed node keeps its place in the list when its cost drops.
      if (g < n.gCost || !inOpen) {
        n.gCost = g;
        n.hCost = Pathfinding::GetDistance(n, e);
        n.parent = cur;
        if (!inOpen) open.push_back(nb);
      }
    }
  }
  return {};
}

class PathGrid : public ::testing::Test {
 protected:
  // The fields are filled while the object is inactive, and the grid has to be ready on return,
  // because tests read it without running a frame. A further call leaves `grid` and `finder`
  // pointing at the newest object.
  GridManager* makeGrid(Vec2 size, float radius, Vec3 at = Vec3::zero()) {
    plat::GameObject* go = t->createObject("Grid");
    go->setActive(false);
    go->transform().setPosition(at);
    grid = go->addComponent<GridManager>();
    grid->gridWorldSize = size;
    grid->nodeRadius = radius;
    grid->obstacleMask = plat::LayerMask::only(8);
    finder = go->addComponent<Pathfinding>();
    go->setActive(true);
    return grid;
  }
  // Layer 8 is the one in the grid's obstacleMask. Walls go in before makeGrid, since the walkable
  // flags are read right after it.
  void obstacle(Vec3 at, Vec3 size) {
    plat::GameObject* o = t->createObject("Wall");
    o->setLayer(8);
    o->transform().setPosition(at);
    o->addComponent<plat::BoxCollider>()->setSize(size);
  }
  Vec3 centre(int x, int y) const { return grid->grid[static_cast<size_t>(grid->index(x, y))].worldPosition; }
  plat::test::TestRuntime t;
  GridManager* grid = nullptr;
  Pathfinding* finder = nullptr;
};

TEST_F(PathGrid, NodeCountsRoundTheSizeOverTheDiameterWithHalvesToEven) {
  struct Case {
    Vec2 size;
    float radius;
    int x, y;
  };
  // 5.25 / 0.5 = 10.5 gives 10 and 3.75 / 0.5 = 7.5 gives 8; rounding halves up would make 11
  // columns.
  const Case cases[] = {{{10, 6}, 0.5f, 10, 6}, {{5.25f, 3.75f}, 0.25f, 10, 8}};
  for (const Case& c : cases) {
    makeGrid(c.size, c.radius);
    EXPECT_EQ(grid->gridSizeX, c.x);
    EXPECT_EQ(grid->gridSizeY, c.y);
    EXPECT_EQ(grid->grid.size(), static_cast<size_t>(c.x * c.y));
  }
  // The second case's grid is still current here: -5.25 / 2 + 0.25 = -2.375 and -3.75 / 2 + 0.25 =
  // -1.625.
  plat::expectNear(centre(0, 0), Vec3(-2.375f, -1.625f, 0), 1e-5f);
}

TEST_F(PathGrid, ARadiusOrSizeOfZeroOrLessIsRefusedWithAnEmptyPath) {
  struct Case {
    Vec2 size;
    float radius;
  };
  const Case cases[] = {{{10, 6}, 0}, {{10, 6}, -1}, {{0, 6}, 0.5f}, {{10, -2}, 0.5f}};
  for (const Case& c : cases) {
    // A new capture per case, opened before the grid is built, keeps an earlier case's message
    // from satisfying the check.
    plat::LogCapture log;
    makeGrid(c.size, c.radius);
    EXPECT_TRUE(grid->grid.empty());
    EXPECT_TRUE(log.contains("must be above 0"));
    EXPECT_EQ(grid->NodeFromWorldPoint({0, 0, 0}), -1);
    EXPECT_TRUE(finder->FindPath({-1, 0, 0}, {1, 0, 0}).empty());
  }
}

TEST_F(PathGrid, APointMapsToTheNodeItLiesInClampedToTheEdge) {
  makeGrid({10, 6}, 0.5f, {3, 1, 0});  // corner at (-2, -2)
  struct Case {
    Vec3 p;
    int x, y;
  };
  // Measured from the corner, -1.1 is 0.9 and lies in column 0, while -0.9 is 1.1 and lies in
  // column 1. The grid's middle, exactly on a border at (5, 3), belongs to the higher node.
  const Case cases[] = {{{-1.9f, -1.9f, 0}, 0, 0}, {{-1.1f, -1.9f, 0}, 0, 0}, {{-0.9f, -1.9f, 0}, 1, 0},
                        {{3, 1, 0}, 5, 3},       {{7.9f, 3.9f, 0}, 9, 5},  {{50, -50, 0}, 9, 0},
                        {{-50, 50, 0}, 0, 5}};
  for (const Case& c : cases) EXPECT_EQ(grid->NodeFromWorldPoint(c.p), grid->index(c.x, c.y)) << c.p.x << "," << c.p.y;
}

TEST_F(PathGrid, PathsOnAnOpenGridAndItsEdgeCases) {
  makeGrid({5, 5}, 0.5f);
  const auto path = finder->FindPath(centre(0, 0), centre(2, 0));
  ASSERT_EQ(path.size(), 2u);
  plat::expectNear(path[0], centre(1, 0), 1e-5f);
  plat::expectNear(path[1], centre(2, 0), 1e-5f);
  EXPECT_TRUE(finder->FindPath(centre(3, 3), centre(3, 3) + Vec3(0.2f, 0.2f, 0)).empty());
  // A second search is not shifted by the costs the first left behind.
  EXPECT_EQ(finder->FindPath(centre(2, 0), centre(0, 0)).size(), 2u);
  // Both points clamp to corner nodes, and 4 + 4 steps make 8 because moves go along the axes;
  // diagonal steps would need only 4.
  EXPECT_EQ(finder->FindPath({-40, -40, 0}, {40, 40, 0}).size(), 8u);  // corner to corner
  EXPECT_EQ(grid->grid[static_cast<size_t>(grid->index(0, 0))].gCost, 0);
}

TEST_F(PathGrid, ObstaclesAreNotWalkableAndAnEnclosedTargetHasNoPath) {
  obstacle({0, 1, 0}, {0.6f, 2.6f, 1});  // covers nodes [2, 2..4] of a 5 x 5 grid at the origin
  makeGrid({5, 5}, 0.5f);
  for (int y = 0; y < 5; ++y) EXPECT_EQ(grid->grid[static_cast<size_t>(grid->index(2, y))].walkable, y < 2) << y;
  const auto around = finder->FindPath(centre(0, 4), centre(4, 4));
  EXPECT_EQ(around.size(), 10u);  // down to row 1, across, and back up
  for (const Vec3& p : around) EXPECT_NE(grid->grid[static_cast<size_t>(grid->NodeFromWorldPoint(p))].walkable, false) << p.x;

  // The corner's neighbours are blocked by hand after the grid was built, so the search has to
  // read the flags as they stand now.
  for (int i : grid->GetNeighbours(grid->grid[static_cast<size_t>(grid->index(4, 0))]))
    grid->grid[static_cast<size_t>(i)].walkable = false;
  EXPECT_TRUE(finder->FindPath(centre(0, 0), centre(4, 0)).empty());
}

TEST(PathSearch, TheHeapSearchReturnsThePathsOfThePlainOpenListSearch) {
  struct Case {
    int sx, sy, blockedPercent;
    unsigned seed;
  };
  const Case cases[] = {{10, 6, 0, 1}, {10, 8, 20, 2}, {16, 16, 20, 3}, {16, 16, 35, 4},
                        {30, 20, 25, 5}, {7, 40, 10, 6}, {1, 12, 0, 7}, {24, 24, 45, 8}};
  for (const Case& c : cases) {
    std::mt19937 rng(c.seed);
    std::vector<Node> nodes;
    // Nodes are laid out column by column, index = x * sy + y, so in the 10 x 6 case node (2, 3)
    // is 15.
    for (int x = 0; x < c.sx; ++x)
      for (int y = 0; y < c.sy; ++y)
        nodes.emplace_back(static_cast<int>(rng() % 100) >= c.blockedPercent, Vec3(float(x), float(y), 0), x, y);
    const int n = c.sx * c.sy;
    for (int k = 0; k < 20; ++k) {
      const int s = static_cast<int>(rng() % static_cast<unsigned>(n));
      const int e = static_cast<int>(rng() % static_cast<unsigned>(n));
      // Whole paths are compared, not just lengths, so ties must break alike in both searches.
      // Start and end are drawn without regard to walkable, which lets blocked ones in.
      EXPECT_EQ(Pathfinding::Search(nodes, c.sx, c.sy, s, e), listSearch(nodes, c.sx, c.sy, s, e))
          << c.sx << "x" << c.sy << " seed " << c.seed << " from " << s << " to " << e;
    }
  }
  std::vector<Node> one{Node(true, Vec3::zero(), 0, 0)};
  // A single node has only index 0, so an end of 5 and a start of -1 must be turned down before
  // they index the vector.
  EXPECT_TRUE(Pathfinding::Search(one, 1, 1, 0, 5).empty());
  EXPECT_TRUE(Pathfinding::Search(one, 1, 1, -1, 0).empty());
}

TEST_F(PathGrid, FollowingMovesTheSeekerThroughEveryPointFacingIt) {
  makeGrid({5, 5}, 0.5f);
  plat::GameObject* seeker = t->createObject("Seeker");
  seeker->transform().setPosition(centre(0, 0) + Vec3(0, 0, -1));
  finder->SetDetails(&seeker->transform(), nullptr);
  finder->StartFollowing(finder->FindPath(centre(0, 0), centre(0, 2)));
  t.seconds(0.1f);
  EXPECT_NEAR(seeker->transform().eulerAngles().z, 90, 0.01f);
  EXPECT_NEAR(seeker->transform().position().y, centre(0, 0).y + 0.3f, 0.06f);  // 3 units per second
  t.seconds(1);
  // The path is 2 units long and takes about 0.67 s at 3 units per second, so 1.1 s is enough. The
  // seeker keeps its own z of -1 although the path points lie on the grid.
  plat::expectNear(seeker->transform().position(), centre(0, 2) + Vec3(0, 0, -1), 0.051f);
  EXPECT_NEAR(seeker->transform().eulerAngles().z, 90, 0.01f);
}

}  // namespace
}  // namespace Vantorel
