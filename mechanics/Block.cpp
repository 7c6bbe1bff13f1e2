/*
 * Drives a block from tap to rest through coroutines that advance its position frame by frame. A
 * tap settles the clear test and the move count at once, then starts the slide; a trigger contact
 * during the slide stops that coroutine, starts the way back and hands the direction to the block
 * that was hit. The flag isMoving is the gate between these paths: slide and push set it, and it
 * drops when the block is back at rest. movementState is narrower and decides whether a contact
 * counts as a collision. Event handlers may destroy the block, so the code checks a Ref to itself
 * after raising them.
 */
#include "mechanics/Block.h"

#include "framework/CollectedStacksCounter.h"
#include "framework/DragRotate.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/LockBlock.h"
#include "mechanics/MovesConstraint.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "stacks/GridMovementsController.h"
#include "stacks/PossibleGridPositions.h"

namespace Vantorel {

void Block::registerOps(plat::OpTable<Block>& t) {
  t.add("IncreaseCollectedCount", &Block::IncreaseCollectedCount);
  t.add("DecreaseAvailableMoves", &Block::DecreaseAvailableMoves);
  t.add("PlayClearedAnimation", &Block::PlayClearedAnimation);
  t.add("PlayFailedAnimation", &Block::PlayFailedAnimation);
  t.add("RemoveColliderAndSetNonClickable", &Block::RemoveColliderAndSetNonClickable);
  t.add("UnParent", &Block::UnParent);
  t.add("FixCentralPivotFor3dRotatableObject", &Block::FixCentralPivotFor3dRotatableObject);
  t.add("ReduceLockedBlockCounter", &Block::ReduceLockedBlockCounter);
  t.add("PlayTappedSoundEffect", &Block::PlayTappedSoundEffect);
}

// Looks up the collaborators under the template root, or under the block's own object when there
// is no such root. The results may be null, and the methods that use them test for that. The lock
// list is emptied first, so a second run does not hold entries twice.
void Block::start() {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  const plat::GameObject& scope = root ? root->gameObject() : gameObject();
  movesConstraint = scope.getComponentInChildren<MovesConstraint>();
  possibleGridPositions = scope.getComponentInChildren<PossibleGridPositions>();
  gridController = scope.getComponentInChildren<GridMovementsController>();
  lockedBlock = getComponent<LockBlock>();
  dragRotateObj = getComponentInParent<DragRotate>();
  lockedBlocks.clear();
  for (LockBlock* lock : scope.getComponentsInChildren<LockBlock>()) lockedBlocks.emplace_back(lock);
}

plat::Collider* Block::collider() const { return getComponent<plat::Collider>(); }

// The flag is set before the counter is looked up, so a handler of OnThisCanBeCleared may already
// have called this and the call in Tap then adds nothing.
void Block::IncreaseCollectedCount() {
  if (increasedCounter) return;
  increasedCounter = true;
  if (auto* counter = getComponentInParent<CollectedStacksCounter>(true))
    counter->IncreaseCollectedPieces(1, gameObject().instanceId());
}

// UpdateMoves takes a signed change, so spending 1 passes -1. Without a moves constraint nothing
// is counted and Tap never runs out.
void Block::DecreaseAvailableMoves(int decreaseMovesBy) {
  if (movesConstraint) movesConstraint->UpdateMoves(-decreaseMovesBy);
}

plat::Vec3 Block::GetDirectionVector(MoveDirection dir) const {
  const plat::Transform& t = transform();
  switch (dir) {
    case MoveDirection::Back: return -t.forward();
    case MoveDirection::Up: return t.up();
    case MoveDirection::Down: return -t.up();
    case MoveDirection::Right: return t.right();
    case MoveDirection::Left: return -t.right();
    case MoveDirection::Forward:
    default: return t.forward();
  }
}

// Tells by name and parent whether the hit object matters: it blocks when its name contains
// collidingObjectsName and it is a sibling of this block. No hit at all also counts as clear.
bool Block::IsClearedBy(const plat::GameObject* hit) const {
  if (!hit) return true;
  if (hit->name().find(collidingObjectsName) == std::string::npos) return true;
  // Blocks of another group never stop this one.
  return hit->transform().parent() != transform().parent();
}

void Block::Tap() {
  if ((lockedBlock && lockedBlock->isLocked) || isMoving) return;
  // With no move left the tap is refused: the fail was raised by the move that used the last one.
  if (movesConstraint && movesConstraint->tempMoves <= 0) return;
  // Fixed in world space at the tap; the slide, the way back and the push given to another block
  // all use this value, even if the model turns meanwhile.
  moveDirection = GetDirectionVector(movementDirection);
  // The clear is decided before the move is spent, so a last move that wins the level wins it.
  plat::RaycastHit hit;
  // The ray reaches 10 units while a default slide covers 1. With a sibling block 5 units ahead
  // the test fails, yet the move is spent and the block still slides one step.
  const bool hitSomething = plat::Physics::raycast(transform().position(), moveDirection.normalized(), hit, kClearRayLength);
  plat::Ref<Block> self(this);
  if (IsClearedBy(hitSomething && hit.collider ? &hit.collider->gameObject() : nullptr)) {
    OnThisCanBeCleared.invoke();
    if (!self) return;
    IncreaseCollectedCount();
  }
  // Spent whether or not the block was cleared. The call can set off further reactions, so the
  // block must still exist and be active before a coroutine is started on it.
  DecreaseAvailableMoves(1);
  if (!self || !gameObject().activeInHierarchy()) return;
  startRoutine(Slide());
}

plat::Routine Block::Slide() {
  if (plat::Collider* c = collider(); c && c->enabled()) {
    // Re-registers its trigger contacts, so the marker of the start cell counts as entered.
    c->setEnabled(false);
    c->setEnabled(true);
  }
  isMoving = true;
  movementState = MovementState::MovingForward;
  const plat::Vec3 target = transform().position() + moveDirection * moveDistance;
  float elapsed = 0;
  while (plat::Vec3::distance(transform().position(), target) > kArrive) {
    // Speed rises linearly over the ramp time: with the defaults it is 5 at the start and would be
    // 7.5 after half a second. A one-unit slide takes only about 0.18 s and so ends near 5.9. A
    // ramp time of 0 gives full speed at once and avoids dividing by zero.
    const float ramp = reachFastMoveSpeedInSeconds > 0 ? plat::mathf::clamp01(elapsed / reachFastMoveSpeedInSeconds) : 1;
    const float speed = moveSpeed + (moveSpeedFastest - moveSpeed) * ramp;
    const float dt = plat::Time::deltaTime();
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), target, speed * dt));
    elapsed += dt;
    co_await plat::nextFrame();
  }
  // The slide may end off the lattice, so the block glides to the closest grid point before
  // isMoving drops. Without a grid controller it rests where the slide ended.
  co_await Settle(moveSpeed);
  if (gridController) transform().setPosition(gridController->GetClosestGridPoint(transform().position()));
  isMoving = false;
  movementState = MovementState::None;
}

plat::Routine Block::Settle(float speed) {
  const plat::Vec3 target = gridController ? gridController->GetClosestGridPoint(transform().position())
                                           : transform().position();
  co_await MoveTo(target, speed);
}

// The target is taken by value because the coroutine outlives the call that started it. The step
// is speed times frame time, so at speed 5 a 0.02 s frame covers 0.1 units; the speed must be
// above 0 or the loop never ends.
plat::Routine Block::MoveTo(plat::Vec3 target, float speed) {
  while (plat::Vec3::distance(transform().position(), target) > kArrive) {
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), target, speed * plat::Time::deltaTime()));
    co_await plat::nextFrame();
  }
  transform().setPosition(target);
}

void Block::MoveToPossiblePosition(const plat::Vec3& targetPosition) { startRoutine(MoveTo(targetPosition, bounceSpeed)); }

// Handles two kinds of contact while the block moves: a free marker is remembered as a place to
// return to, and a blocking object met during the forward slide turns the block back. Pushes and
// ways back can record markers too, but do not count as collisions.
void Block::onTriggerEnter(plat::Collider& other) {
  if (!isMoving) return;
  plat::GameObject& go = other.gameObject();
  if (go.name().find("PossiblePosition") != std::string::npos) {
    // A quarter of the scale as half extent gives a box half a block wide: at scale 1 it spans 0.5
    // units around the marker, which keeps blocks in neighbouring cells out of the test. The block
    // itself and other moving blocks do not make the marker taken.
    const plat::Vec3 half = transform().lossyScale() * 0.25f;
    bool taken = false;
    for (plat::Collider* c : plat::Physics::overlapBox(go.transform().position(), half)) {
      if (&c->gameObject() == &gameObject()) continue;
      if (auto* b = c->gameObject().getComponent<Block>(); b && !b->isMoving) {
        taken = true;
        break;
      }
    }
    if (!taken) latestCollidingPossiblePosition = &go.transform();
  }
  if (go.name().find(collidingObjectsName) == std::string::npos || isCleared ||
      movementState != MovementState::MovingForward)
    return;
  // Handlers of the event may destroy either object, so both are held by Ref and tested again
  // before use.
  plat::Ref<Block> self(this);
  plat::Ref<plat::GameObject> hitBlock(&go);
  OnHitAnotherBlock.invoke();
  if (!self) return;
  if (hitBlock)
    if (auto* b = hitBlock->getComponent<Block>(); b && b->redErrorOutlineAnim) b->redErrorOutlineAnim->play();
  // Ends Slide before its last lines, so isMoving stays true and WayBack has to clear it. With the
  // state at None, further contacts on the way back are not treated as new hits.
  stopAllRoutines();
  movementState = MovementState::None;
  // The block stays busy until it is back: a tap during the way back would start a slide from
  // between two lattice points.
  startRoutine(WayBack());
  StartBounce(hitBlock.get(), moveDirection);
}

plat::Routine Block::WayBack() {
  const bool markerBehind =
      possibleGridPositions && possibleGridPositions->FindPossiblePosition(transform().position(), moveDirection);
  if (markerBehind && latestCollidingPossiblePosition) {
    co_await MoveTo(latestCollidingPossiblePosition->position(), bounceSpeed);
  } else {
    // Fallback without a usable marker: with a bounceAmount of 0.25 the block backs off 0.5 units
    // from where it stopped, then settles on the grid.
    co_await MoveTo(transform().position() - moveDirection * (2 * bounceAmount), bounceSpeed);
    co_await Settle(bounceSpeed);
    if (gridController) transform().setPosition(gridController->GetClosestGridPoint(transform().position()));
  }
  isMoving = false;
}

void Block::StartBounce(plat::GameObject* collidedBlock, const plat::Vec3& direction) {
  if (!collidedBlock) return;
  if (auto* b = collidedBlock->getComponent<Block>()) b->Bounce(direction);
}

void Block::Bounce(const plat::Vec3& direction) {
  if (isMoving || !gameObject().activeInHierarchy()) return;
  startRoutine(Push(direction));
}

void Block::BounceAfterDelay(const plat::Vec3& direction, float delay) {
  if (isMoving || !gameObject().activeInHierarchy()) return;
  startRoutine(PushAfterDelay(direction, delay));
}

// Bounce repeats the checks after the wait, so a block that began moving in the meantime drops the
// push.
plat::Routine Block::PushAfterDelay(plat::Vec3 direction, float delay) {
  co_await plat::wait(delay);
  Bounce(direction);
}

// Moves the block out by bounceAmount and back to its exact start. Positions are local, so it
// returns to its place under the parent even if the parent moves during the push.
plat::Routine Block::Push(plat::Vec3 direction) {
  isMoving = true;
  movementState = MovementState::Bouncing;
  const plat::Vec3 start = transform().localPosition();
  const plat::Vec3 end = start + direction * bounceAmount;
  plat::RaycastHit hit;
  // The next block in line is pushed when this one reaches its outer end: a bounceAmount of 0.25
  // at speed 5 gives a delay of 0.05 s.
  if (plat::Physics::raycast(transform().position(), direction, hit, rayCheckDistanceForNextBlockOnCollision) &&
      hit.collider && hit.collider->gameObject().name().find(collidingObjectsName) != std::string::npos)
    if (auto* next = hit.collider->gameObject().getComponent<Block>(); next && next != this)
      next->BounceAfterDelay(direction, plat::Vec3::distance(end, start) / bounceSpeed);
  for (const plat::Vec3& to : {end, start})
    while (plat::Vec3::distance(transform().localPosition(), to) > kArrive) {
      transform().setLocalPosition(
          plat::Vec3::moveTowards(transform().localPosition(), to, bounceSpeed * plat::Time::deltaTime()));
      co_await plat::nextFrame();
    }
  transform().setLocalPosition(start);
  isMoving = false;
  movementState = MovementState::None;
}

void Block::PlayClearedAnimation() {
  if (auto* anim = getComponent<plat::Animation>()) anim->play("MovableCubeCleared");
  gameObject().runtime().destroy(&gameObject(), 3);
}

void Block::PlayFailedAnimation() {
  if (auto* anim = getComponent<plat::Animation>()) anim->play("MovableCubeFailed");
}

void Block::RemoveColliderAndSetNonClickable() {
  if (plat::Collider* c = collider()) c->setEnabled(false);
  isCleared = true;
}

// Changes which blocks count as siblings in IsClearedBy. A goal counter on the former parent is no
// longer above the block afterwards, so the block has to be counted before this runs.
void Block::UnParent() {
  plat::Transform* parent = transform().parent();
  transform().setParent(parent ? parent->parent() : nullptr, true);
}

void Block::FixCentralPivotFor3dRotatableObject() {
  if (dragRotateObj) dragRotateObj->RepositionCentralPivot(&transform());
}

void Block::ReduceLockedBlockCounter() {
  // Works on a copy, so the loop stays valid if a call changes the list or destroys this block;
  // locks that have gone are skipped.
  const auto locks = lockedBlocks;
  for (const auto& lock : locks)
    if (lock) lock->ReduceLockedCounter();
}

void Block::PlayTappedSoundEffect() { plat::Log::info("TappedSound"); }

}  // namespace Vantorel
