#pragma once
// DominoPointsManager: the two sides of a domino (0 to 6 pips each). A side
// matched by points is used up; a domino with a used side counts one
// collected piece, once.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"

namespace Vantorel {

class DominoPointsManager : public plat::Behaviour {
  PLAT_COMPONENT(DominoPointsManager, plat::Behaviour)

 public:
  bool canJumpWithoutMatchingPoints = false;     ///< the domino joins a line without matching
  std::vector<plat::Color> colorsBasedOnPointsCount;  ///< pip colour by a side's pip count
  plat::Ref<plat::Transform> side1, side2;       ///< pip groups: child k shows k + 1 pips
  bool canSide1Match = true;
  int side1Points = 0;
  bool canSide2Match = true;
  int side2Points = 0;
  bool randomizePoints = false;                  ///< request: both sides get random points next frame
  bool hasCounted = false;                       ///< the domino has been counted as collected

  void start() override { SetPoints(); }
  void update() override;
  /// Shows k + 1 pips on each side (child k active) and colours them.
  void SetPoints();
  void ColorizePoints();
  /// Side 1's points when it can match, else side 2's, else -1.
  int GetMatchablePoint() const;
  /// Both sides when joining without matching, else the sides that can still match (side 1 first).
  std::vector<int> GetAllMatchablePoints() const;
  /// Uses the side with these points (a double matched on its own value uses none).
  void MarkSideWhichMatchedByPoints(int matchedPoints);
  /// With a used side, counts one collected piece on the template's counter (once per domino).
  void OnDominoMatched();
  /// At landing: a line link turns 90 degrees and moves on; else, with side 1 open, turns half a turn.
  void RotateBasedOnMatchablePointsSide();
  static void registerOps(plat::OpTable<DominoPointsManager>& t);
};

}  // namespace Vantorel
