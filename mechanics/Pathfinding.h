#pragma once
// Pathfinding: shortest paths over the walkable nodes of the GridManager on
// its object (A* on four neighbours, step cost 10), and a routine that moves
// a seeker along a path.
#include <vector>

#include "mechanics/Node.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class GridManager;

class Pathfinding : public plat::Behaviour {
  PLAT_COMPONENT(Pathfinding, plat::Behaviour)

 public:
  static inline plat::Ref<Pathfinding> Instance;  ///< the path finder created last
  plat::Ref<plat::Transform> seeker;              ///< moved by FollowPath
  plat::Ref<plat::Transform> target;              ///< stored for callers
  plat::Ref<GridManager> grid;                    ///< the grid on the same object

  void awake() override;
  /// Stores seeker and target.
  void SetDetails(plat::Ref<plat::Transform> currentSeeker, plat::Ref<plat::Transform> currentTarget);
  /// Node centres from the start's node (left out) to the target's; empty when unreachable,
  /// when both lie in one node, or without a grid.
  std::vector<plat::Vec3> FindPath(const plat::Vec3& startPos, const plat::Vec3& targetPos);
  /// 10 x (|dx| + |dy|) of the two nodes' indices.
  static int GetDistance(const Node& a, const Node& b);
  /// Starts moving the seeker through the points at 3 units per second, facing each in turn.
  void StartFollowing(std::vector<plat::Vec3> path);
  /// Moves the seeker along the path from its position to the target's (nothing without both).
  void FollowPathToTarget();
  /// The routine of StartFollowing.
  plat::Routine FollowPath(std::vector<plat::Vec3> path);

  /// The search over a plain node array of sizeX x sizeY (index x * sizeY + y): indices of the
  /// path's nodes, start left out. The open set is a binary heap ordered by (f, h, first
  /// insertion); each search starts from fresh costs, so earlier searches never shift it.
  static std::vector<int> Search(std::vector<Node>& nodes, int sizeX, int sizeY, int start, int end);
  static void registerOps(plat::OpTable<Pathfinding>& t);

 private:
  plat::RoutineHandle following_;
};

}  // namespace Vantorel
