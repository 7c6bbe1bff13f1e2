#pragma once
// MovableObject: a simpler tap-to-fly object. A try casts its ray; when an
// object of the blocking name lies in the way the try is blocked, else the
// object may move. It flies forward for 2 s and is then destroyed.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class MovesConstraint;
class RayCaster;

class MovableObject : public plat::Behaviour {
  PLAT_COMPONENT(MovableObject, plat::Behaviour)

 public:
  static constexpr float kFlightSeconds = 2;  ///< the object is destroyed this long after it starts flying

  bool isMovingBlockingObjectIfBlocked = true;
  bool isShakingBlockingObjectIfBlocked = true;
  std::string nameOfObjectWhichIsBlockingWay = "cube";
  float movementSpeed = 10;
  plat::Vec3 direction{0, 0, 1};              ///< local direction of the flight
  plat::Event<> OnWayIsBlocked;
  plat::Event<> OnMove;
  plat::Ref<RayCaster> rayCaster;             ///< its own ray probe
  plat::Ref<MovesConstraint> movesConstraint; ///< the template's
  plat::Ref<plat::GameObject> blockingObject; ///< found by the last blocked try

  void start() override;
  /// Casts; the first hit whose name contains the blocking name (any case) blocks, else OnMove.
  void TryToMoveObject();
  /// Moves and shakes the blocking object, as the two switches say.
  void PlayBlockedAnimationsOnBlockingObject();
  void MoveForwardConstantly();               ///< flies for 2 s, then the object is destroyed
  void DecreaseAvailableMoves(int decreaseMovesBy);
  static void registerOps(plat::OpTable<MovableObject>& t);

 private:
  plat::Routine Fly();
};

}  // namespace Vantorel
