#pragma once
// SelectableAfterPlaced: a piece that can be lifted (selected) and lowered
// again. A tap on the piece works as a tap on its cell; the rise and the fall
// run at levitatingSpeed, spinning while they run, with the outline (child 0)
// shown while the piece is lifted.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class SelectableAfterPlaced : public plat::Behaviour {
  PLAT_COMPONENT(SelectableAfterPlaced, plat::Behaviour)

 public:
  /// Passed to ChangeLevitation: toggle, without an explicit end point.
  static constexpr plat::Vec3 kNoTarget{444, 444, 444};

  bool isLevitating = false;               ///< the piece is lifted (selected)
  float levitatingSpeed = 10;              ///< units per second of the rise and the fall
  bool canSelectAtStart = true;
  bool canSelect = true;                   ///< taps on the piece are accepted
  bool isLevitatingToWorldPosition = false;
  plat::Vec3 levitateAmountLocalOffset{0, 1, 0};
  plat::Vec3 levitateAmountRealWorldPosition{0, 1, 0};  ///< a 0 coordinate keeps the resting one
  plat::Vec3 positionBeforeLevitating;
  bool canLevitate = true;                 ///< false while a rise or fall runs
  bool outlineWhileSelected = true;

  void start() override { canSelect = canSelectAtStart; }
  void onPointerDown() override;
  /// Starts a rise or a fall (to an explicit end point unless kNoTarget) when none runs.
  void ChangeLevitation(const plat::Vec3& targetEndPos);
  /// The rise point from a resting position.
  plat::Vec3 CalculateLevitationTargetPos(const plat::Vec3& targetPos, const plat::Vec3& startPos) const;
  void SetOutline(bool activating);        ///< shows or hides child 0 when outlineWhileSelected
  bool IsLevitating() const { return isLevitating; }
  void SetLevitating(bool newValue) { isLevitating = newValue; }
  static bool IsNoTarget(const plat::Vec3& p) { return (p - kNoTarget).sqrMagnitude() < 1e-10f; }

  static void registerOps(plat::OpTable<SelectableAfterPlaced>& t);

 private:
  plat::Routine levitate(plat::Vec3 targetEndPos);
};

}  // namespace Vantorel
