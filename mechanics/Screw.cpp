/*
 * Moves a screw between its place and a lifted position with two routines, Lift and Lower, while a
 * dummy fills the place. ChangeLevitation flips isScrewLevitating, stops what is running and
 * starts the opposite routine; MoveAboveHole reuses the lowering half with a new startPos. The
 * flag both picks the direction and keeps the matching routine looping. The dummy is the
 * ScrewManager's business when there is one, otherwise the screw makes and destroys its own.
 */
#include "mechanics/Screw.h"

#include "framework/ShowcaseParent.h"
#include "mechanics/ScrewManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace Vantorel {

void Screw::SetScrewManager(ScrewManager* manager) { currentScrewManager = manager; }
ScrewManager* Screw::GetCurrentScrewManager() const { return currentScrewManager.get(); }

void Screw::start() { showcaseParent = ShowcaseParent::Find(*this); }

plat::Collider* Screw::collider() const { return getComponent<plat::Collider>(); }

bool Screw::ChangeLevitation(bool isReturningToSamePosition) {
  if (ShowcaseParent* root = ShowcaseParent::Find(*this)) transform().setParent(&root->transform(), true);
  if (isScrewLevitating) {
    // Cleared before Lower starts, because that routine loops only while the flag is false.
    isScrewLevitating = false;
    stopAllRoutines();
    startRoutine(Lower(isReturningToSamePosition));
    return true;
  }
  isScrewLevitating = true;
  if (currentScrewManager) currentScrewManager->ReplaceToDummyScrew(this);
  else spawnDummyScrew();
  // A stopped routine never reaches its closing lines, so moving_ remains true when a lowering was
  // cut short; the test below relies on that to keep the old startPos and startRot.
  stopAllRoutines();
  // Lifted again on its way down, it still belongs to the place it was lifted from.
  if (!moving_) {
    startPos = transform().position();
    startRot = transform().rotation();
  }
  startRoutine(Lift());
  return false;
}

void Screw::spawnDummyScrew() {
  // Clearing the previous dummy first keeps the screw from leaving more than one of its own
  // behind.
  destroyOwnDummy();
  plat::GameObject* dummy = gameObject().runtime().createObject("DummyScrew");
  dummy->transform().setPositionAndRotation(transform().position(), transform().rotation());
  // Kinematic, so gravity and forces do not move the dummy out of the screw's place.
  dummy->addComponent<plat::Rigidbody>()->setIsKinematic(true);
  if (auto* capsule = getComponent<plat::CapsuleCollider>()) {
    auto* copy = dummy->addComponent<plat::CapsuleCollider>();
    copy->setCenter(capsule->center());
    copy->setRadius(capsule->radius());
    copy->setHeight(capsule->height());
    copy->setDirection(capsule->direction());
  }
  currentDummyScrewObject = dummy;
}

void Screw::destroyOwnDummy() {
  if (currentDummyScrewObject) gameObject().runtime().destroy(currentDummyScrewObject.get());
  currentDummyScrewObject.reset();
}

plat::Routine Screw::Lift() {
  moving_ = true;
  // The collider stays off for the whole move and comes back once the screw is in position.
  if (plat::Collider* c = collider()) c->setEnabled(false);
  // Fixed before the loop, as the position changes with each step. The default offset is about
  // 0.42 units long, so at 1.8 units per second a lift takes about 0.23 s.
  const plat::Vec3 target = transform().position() + targetPosLevitate;
  while (isScrewLevitating) {
    const float dt = plat::Time::deltaTime();
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), target, kMoveSpeed * dt));
    transform().rotate(plat::Vec3::up(), rotSpeed1 * dt, plat::Space::Self);
    transform().rotate(plat::Vec3::right(), rotSpeed2 * dt, plat::Space::World);
    if (plat::Vec3::distance(transform().position(), target) < kArrive) break;
    co_await plat::endOfFrame();
  }
  transform().setPosition(target);
  if (plat::Collider* c = collider()) c->setEnabled(true);
  moving_ = false;
}

plat::Routine Screw::Lower(bool isReturningToSamePosition) {
  moving_ = true;
  if (plat::Collider* c = collider()) c->setEnabled(false);
  // Down to where it was lifted from (or the hole it was moved above), even when the lift was cut short.
  const plat::Vec3 target = startPos;
  while (!isScrewLevitating) {
    const float dt = plat::Time::deltaTime();
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), target, kMoveSpeed * dt));
    transform().rotate(plat::Vec3::up(), -rotSpeed1 * dt, plat::Space::Self);
    transform().rotate(plat::Vec3::right(), -rotSpeed2 * dt, plat::Space::World);
    if (plat::Vec3::distance(transform().position(), target) < kArrive) break;
    co_await plat::endOfFrame();
  }
  // Restoring startRot discards whatever angle the spinning left, so the screw ends in its resting
  // orientation.
  transform().setPositionAndRotation(target, startRot);
  // The manager is called only now, with the screw exactly at its target. The argument decides
  // whether the dummy's replacement is undone or the screw is removed from that manager.
  if (currentScrewManager) {
    if (isReturningToSamePosition) currentScrewManager->UndoDummyScrewReplace(this);
    else currentScrewManager->RemoveScrew(&gameObject());
  }
  if (plat::Collider* c = collider()) c->setEnabled(true);
  destroyOwnDummy();
  moving_ = false;
}

void Screw::MoveAboveHole(plat::Transform* holeTransform) {
  if (!holeTransform) return;
  stopAllRoutines();
  moving_ = false;
  transform().setParent(holeTransform->parent(), true);
  // Overwriting startPos is what sends Lower into the hole; the former place is forgotten, while
  // startRot is kept from the lift.
  startPos = holeTransform->position();
  transform().setPosition(holeTransform->position() + targetPosLevitate);
  isScrewLevitating = true;  // it hangs above the hole, lifted
  // With the flag just set, this takes the lowering branch, and false makes Lower finish with
  // RemoveScrew.
  ChangeLevitation(false);
}

}  // namespace Vantorel
