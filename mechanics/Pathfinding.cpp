/*
 * Runs A* over the grid's nodes and walks a seeker along the result. FollowPathToTarget takes both
 * ends from the stored transforms, FindPath turns them into node indices, and Search returns
 * indices that FindPath maps back to node centres for the walking routine. Costs and parents are
 * written into the grid's own nodes, while the open and closed marks belong to a single search, so
 * values left by an earlier one are never read.
 */
#include "mechanics/Pathfinding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <queue>

#include "mechanics/GridManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"

namespace Vantorel {

void Pathfinding::awake() {
  Instance = this;
  grid = gameObject().getComponent<GridManager>();
}

void Pathfinding::SetDetails(plat::Ref<plat::Transform> currentSeeker, plat::Ref<plat::Transform> currentTarget) {
  seeker = std::move(currentSeeker);
  target = std::move(currentTarget);
}

int Pathfinding::GetDistance(const Node& a, const Node& b) {
  // Nodes (1,2) and (4,6) give 10 * (3 + 4) = 70. With steps to four neighbours at 10 each, this
  // never exceeds the true cost, which the search needs to find shortest paths.
  return 10 * (std::abs(a.gridX - b.gridX) + std::abs(a.gridY - b.gridY));
}

std::vector<int> Pathfinding::Search(std::vector<Node>& nodes, int sizeX, int sizeY, int start, int end) {
  const int n = static_cast<int>(nodes.size());
  // The start is not tested for being walkable. An unwalkable end is never entered from a
  // neighbour, so that search drains the open set and returns empty.
  if (start < 0 || end < 0 || start >= n || end >= n || n != sizeX * sizeY) return {};
  struct Entry {
    int f, h;
    unsigned order;  // number of the node's first insertion into the open set
    int node;
    // std::greater puts the smallest entry on top: f 40 with h 10 comes before f 40 with h 20, and
    // full ties go to the node found first, which makes the path repeatable.
    bool operator>(const Entry& o) const {
      if (f != o.f) return f > o.f;
      if (h != o.h) return h > o.h;
      return order > o.order;
    }
  };
  enum : unsigned char { kNew, kOpen, kClosed };
  std::vector<unsigned char> state(nodes.size(), kNew);
  std::vector<unsigned> order(nodes.size(), 0);
  std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
  unsigned inserted = 0;

  Node& s = nodes[static_cast<size_t>(start)];
  const Node& e = nodes[static_cast<size_t>(end)];
  s.gCost = 0;
  s.hCost = GetDistance(s, e);
  s.parent = -1;
  state[static_cast<size_t>(start)] = kOpen;
  order[static_cast<size_t>(start)] = inserted++;
  open.push({s.fCost(), s.hCost, 0, start});
  while (!open.empty()) {
    const Entry top = open.top();
    open.pop();
    const size_t ci = static_cast<size_t>(top.node);
    // An improved node is pushed again; its older, costlier entries are skipped.
    if (state[ci] != kOpen || top.f != nodes[ci].fCost()) continue;
    state[ci] = kClosed;
    if (top.node == end) {
      std::vector<int> path;
      // Parents lead from the end back to the start, hence the reversal. With start equal to end
      // the loop does not run and the path is empty.
      for (int i = end; i != start; i = nodes[static_cast<size_t>(i)].parent) path.push_back(i);
      std::reverse(path.begin(), path.end());
      return path;
    }
    const Node& cur = nodes[ci];
    for (int ni : GridManager::neighbours(cur, sizeX, sizeY)) {
      const size_t nu = static_cast<size_t>(ni);
      Node& nb = nodes[nu];
      if (!nb.walkable || state[nu] == kClosed) continue;
      const int g = cur.gCost + GetDistance(cur, nb);
      // An equally cheap route does not replace the parent, so the first one found stays.
      if (state[nu] == kOpen && g >= nb.gCost) continue;
      nb.gCost = g;
      nb.hCost = GetDistance(nb, e);
      nb.parent = top.node;
      if (state[nu] == kNew) {
        state[nu] = kOpen;
        // Numbered once only; a node pushed again with a lower cost keeps its rank in ties.
        order[nu] = inserted++;
      }
      open.push({nb.fCost(), nb.hCost, order[nu], ni});
    }
  }
  return {};
}

std::vector<plat::Vec3> Pathfinding::FindPath(const plat::Vec3& startPos, const plat::Vec3& targetPos) {
  if (!grid) return {};
  std::vector<plat::Vec3> out;
  for (int i : Search(grid->grid, grid->gridSizeX, grid->gridSizeY, grid->NodeFromWorldPoint(startPos),
                      grid->NodeFromWorldPoint(targetPos)))
    out.push_back(grid->grid[static_cast<size_t>(i)].worldPosition);
  return out;
}

void Pathfinding::registerOps(plat::OpTable<Pathfinding>& t) {
  t.add("FollowPathToTarget", &Pathfinding::FollowPathToTarget);
}

void Pathfinding::StartFollowing(std::vector<plat::Vec3> path) {
  stopRoutine(following_);  // one walk at a time
  following_ = startRoutine(FollowPath(std::move(path)));
}

void Pathfinding::FollowPathToTarget() {
  if (!seeker || !target) return;
  // An empty path still goes through StartFollowing, so it ends a walk already in progress.
  StartFollowing(FindPath(seeker->position(), target->position()));
}

// The path is taken by value so that the points live in the routine across frames, after the
// caller has returned.
plat::Routine Pathfinding::FollowPath(std::vector<plat::Vec3> path) {
  for (const plat::Vec3& node : path) {
    // Tested again after each frame, since the seeker may vanish during the walk; the remaining
    // points are then passed over.
    while (seeker) {
      plat::Transform& s = *seeker;
      const plat::Vec3 p = s.position();
      // Taking z from the seeker keeps it at its own depth and leaves the node's z out of the
      // distance.
      const plat::Vec3 wp{node.x, node.y, p.z};
      if (plat::Vec3::distance(p, wp) <= 0.05f) break;
      // Faces the way-point it heads for (taken before the step, so arriving keeps the heading).
      const float angle = std::atan2(wp.y - p.y, wp.x - p.x) * plat::mathf::kRad2Deg;
      s.setPosition(plat::Vec3::moveTowards(p, wp, 3 * plat::Time::deltaTime()));
      s.setRotation(plat::Quat::euler(0, 0, angle));
      co_await plat::nextFrame();
    }
  }
}

}  // namespace Vantorel
