/*
 * Decides by ray whether a tapped object may go, and reports the answer through two events rather
 * than acting on it. The flight, the blocked animations and the move cost are separate operations
 * registered by name.
 */
#include "mechanics/MovableObject.h"

#include "framework/PositionAnimation.h"
#include "framework/RayCaster.h"
#include "framework/RotationAnimation.h"
#include "framework/ShowcaseParent.h"
#include "framework/TextCase.h"
#include "mechanics/MovesConstraint.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void MovableObject::registerOps(plat::OpTable<MovableObject>& t) {
  t.add("TryToMoveObject", &MovableObject::TryToMoveObject);
  t.add("PlayBlockedAnimationsOnBlockingObject", &MovableObject::PlayBlockedAnimationsOnBlockingObject);
  t.add("MoveForwardConstantly", &MovableObject::MoveForwardConstantly);
  t.add("DecreaseAvailableMoves", &MovableObject::DecreaseAvailableMoves);
}

void MovableObject::start() {
  rayCaster = getComponent<RayCaster>();
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  movesConstraint = (root ? root->gameObject() : gameObject()).getComponentInChildren<MovesConstraint>();
}

void MovableObject::TryToMoveObject() {
  // Without a ray probe neither event is raised.
  if (!rayCaster) return;
  for (plat::GameObject* go : rayCaster->CastRay(transform().position()))
    if (TextCase::containsIgnoringCase(go->name(), nameOfObjectWhichIsBlockingWay)) {
      // Stored before the event, so its listeners can already use the blocking object. A later
      // free try leaves it in place.
      blockingObject = go;
      OnWayIsBlocked.invoke();
      return;
    }
  OnMove.invoke();
}

void MovableObject::PlayBlockedAnimationsOnBlockingObject() {
  if (!blockingObject) return;
  if (isMovingBlockingObjectIfBlocked)
    if (auto* move = blockingObject->getComponent<PositionAnimation>()) move->PlaySelectedAnimation();
  if (isShakingBlockingObjectIfBlocked && blockingObject)
    if (auto* shake = blockingObject->getComponent<RotationAnimation>()) shake->Shake();
}

void MovableObject::MoveForwardConstantly() {
  // Destruction is scheduled first because the flight loop has no end of its own. At speed 10 with
  // a unit direction, 2 s cover about 20 units.
  gameObject().runtime().destroy(&gameObject(), kFlightSeconds);
  startRoutine(Fly());
}

plat::Routine MovableObject::Fly() {
  for (;;) {
    co_await plat::endOfFrame();
    transform().translate(direction * movementSpeed * plat::Time::deltaTime(), plat::Space::Self);
  }
}

void MovableObject::DecreaseAvailableMoves(int decreaseMovesBy) {
  // The sign flips here: passing 1 takes one move away.
  if (movesConstraint) movesConstraint->UpdateMoves(-decreaseMovesBy);
}

}  // namespace Vantorel
