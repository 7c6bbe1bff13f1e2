#pragma once
// MoneyImageMoving: a coin image that scatters when shown, then flies onto
// the money icon; the coins of a group leave 0.08 s apart and the group hides
// 0.5 s after its last coin arrived.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class MoneyImageMoving : public plat::Behaviour {
  PLAT_COMPONENT(MoneyImageMoving, plat::Behaviour)

 public:
  float speed = 10;                               ///< flight speed, units per second
  float distance = 100;                           ///< scatter half-width
  plat::Ref<plat::Transform> moneyTargetTransform;///< the money icon to fly to
  plat::Vec3 targetPos;                           ///< current destination
  bool canMove = true;                            ///< still flying
  int totalMoneyAmount = 0;                       ///< read by nothing
  plat::Vec3 startPos, startLocalScale;           ///< recorded on the first enable
  float startSpeed = 0;
  bool hasRecordedStart = false;                  ///< the start values were recorded

  /// Records (first time) or restores the start, shows the image, scatters and starts the flight;
  /// the turn towards the icon comes after 0.3 + 0.08 x the sibling index seconds.
  void onEnable() override;
  /// targetPos := the icon's position; speed x 3.4.
  void MoveTowardsMoneyIcon();
  static void registerOps(plat::OpTable<MoneyImageMoving>& t);

 private:
  plat::Routine fly();
};

}  // namespace Vantorel
