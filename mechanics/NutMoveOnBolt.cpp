/*
 * Two flags drive the nut: canMove for a run toward an end of the bolt and canMoveBack for a slide
 * back. Taps and trigger contacts switch them, and update() turns them into motion. onTriggerEnter
 * first binds the nut to a bolt, then sorts later contacts by object name into bolt ends,
 * obstacles and fellow nuts; an end leads to fall(), the others to blocked(). attachTo has to come
 * before a run, because it looks up the two ends, the rotator and the rest position.
 */
#include "mechanics/NutMoveOnBolt.h"

#include "framework/PhysicalButton.h"
#include "framework/RotateConstantly.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoltMover.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "stacks/SkillButton.h"

namespace Vantorel {

namespace {
bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

void NutMoveOnBolt::registerOps(plat::OpTable<NutMoveOnBolt>& t) {
  t.add("Unscrew", &NutMoveOnBolt::Unscrew);
  t.add("Screw", &NutMoveOnBolt::Screw);
  t.add("Explode", &NutMoveOnBolt::Explode);
}

void NutMoveOnBolt::start() { showcaseParent = ShowcaseParent::Find(*this); }

void NutMoveOnBolt::attachTo(plat::Transform& bolt) {
  transform().setParent(&bolt, true);
  const plat::Vec3 local = transform().localPosition();
  // Zeroing x and y centres the nut on the bolt's local z axis; its place along that axis is kept.
  transform().setLocalPosition(plat::Vec3(0, 0, local.z));
  setParent = true;
  if (plat::Transform* outline = transform().find("Outline_Bad")) outlineBadAnim = outline->getComponent<plat::Animation>();
  // Read after the centring, so a slide back ends on the axis and not at the point of first
  // contact.
  fallBackPos = transform().position();
  boltEnd = bolt.find("BoltEnd");
  boltStart = bolt.find("BoltStart");
  rotator = getComponent<RotateConstantly>();
}

void NutMoveOnBolt::spin(bool on) {
  if (nutRotateSound) {
    if (on) nutRotateSound->play();
    else nutRotateSound->stop();
  }
  if (rotator) {
    if (on) rotator->StartToRotate();
    else rotator->StopRotating();
  }
}

void NutMoveOnBolt::run(plat::Transform* target) {
  // Without a target no flag is set and no spin starts, so the nut stays at rest and can be tapped
  // again.
  if (!target) return;
  directionToMove = (target->position() - transform().position()).normalized();
  currentTarget = target;
  spin(true);
  canMove = true;
}

void NutMoveOnBolt::Unscrew() {
  if (IsMoving()) return;
  // The armed skill is told about the nut before Explode asks for its destruction, and no run
  // starts.
  if (SkillButton::IsArmed(SkillButton::SkillType::NutsRemoveNuts)) {
    SkillButton::currentlyUsingSkill->RemovedNut(this);
    Explode();
    return;
  }
  run(boltEnd.get());
}

void NutMoveOnBolt::Screw() {
  if (IsMoving()) return;
  run(boltStart.get());
  if (rotator) rotator->rotatingDifferentDirection = true;
}

void NutMoveOnBolt::Explode() {
  plat::Runtime& rt = gameObject().runtime();
  if (plat::GameObject* fragments = plat::Resources::load("NutFragments")) {
    // The fragments are an object of their own, so they outlive the nut; without the resource the
    // nut still goes, just with no effect.
    plat::GameObject* fx = rt.instantiate(*fragments, transform().position() + transform().up() * 0.2f,
                                          plat::Quat::identity());
    if (fx) rt.destroy(fx, kFragmentsLifetime);
  }
  rt.destroy(&gameObject());
}

void NutMoveOnBolt::update() {
  if (!ShowcaseParent::InGameMode(*this)) return;
  const float dt = plat::Time::deltaTime();
  // The target's position is read anew each frame, so the run follows a bolt that is itself
  // moving. Arriving does not clear canMove; the trigger contact with the end does, through
  // fall().
  if (canMove && currentTarget)
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), currentTarget->position(), movementSpeed * dt));
  if (canMoveBack) {
    transform().setPosition(plat::Vec3::moveTowards(transform().position(), fallBackPos, 2 * movementSpeed * dt));
    // At the default speed of 1.8 a slide covers 3.6 units per second, so 0.9 units take about a
    // quarter of a second.
    if (plat::Vec3::distance(transform().position(), fallBackPos) < kArrive) {
      transform().setPosition(fallBackPos);
      canMoveBack = false;
      spin(false);
    }
  }
}

bool NutMoveOnBolt::onOwnBolt(const plat::GameObject& other) const {
  return other.transform().parent() == transform().parent();
}

void NutMoveOnBolt::onTriggerEnter(plat::Collider& other) {
  if (!ShowcaseParent::InGameMode(*this)) return;
  plat::GameObject& go = other.gameObject();
  // The contact that attaches the nut goes on through the tests below; the parent comparison there
  // keeps its own bolt from counting as an obstacle.
  if (!setParent && go.getComponent<BoltMover>()) attachTo(go.transform());
  if (!setParent) return;
  const std::string& name = go.name();
  // The ends are tested first because their names also contain "Bolt". Ends of another bolt are
  // ignored.
  if (has(name, "BoltEnd") || has(name, "BoltStart")) {
    if (onOwnBolt(go)) fall();
    return;
  }
  // "Nut" overrules the rest, so "BoltNut" is no obstacle. "End" and "Start" exclude only Bolt
  // names: "BlockEnd" still blocks.
  const bool obstacle = !has(name, "Nut") && (has(name, "Block") || (has(name, "Bolt") && !has(name, "End") && !has(name, "Start")));
  if (obstacle) {
    if (&go.transform() != transform().parent()) blocked();
    return;
  }
  if (!has(name, "Nut") || !onOwnBolt(go)) return;
  // Only a running nut stops short of the one it met; a resting nut keeps its place.
  if (canMove) fallBackPos = transform().position() - (go.transform().position() - transform().position()).normalized() * kNutGap;
  blocked();
}

void NutMoveOnBolt::blocked() {
  // Saved before canMove is cleared, because it decides who gives way: a running nut slides back,
  // otherwise the bolt does.
  const bool wasRunning = canMove;
  canMove = false;
  spin(false);
  if (wasRunning) {
    canMoveBack = true;
    if (rotator) rotator->rotatingDifferentDirection = true;
  } else if (auto* bolt = transform().parent() ? transform().parent()->gameObject().getComponent<BoltMover>() : nullptr) {
    bolt->MoveBack();  // the bolt carried this nut into the obstacle
  }
  if (outlineBadAnim) outlineBadAnim->play();
}

void NutMoveOnBolt::fall() {
  if (auto* button = getComponent<PhysicalButton>()) gameObject().runtime().destroy(button);
  if (nutFallSound) nutFallSound->play();
  transform().setParent(nullptr, true);
  canMove = false;
  canMoveBack = false;
  spin(false);
  if (auto* body = getComponent<plat::Rigidbody>()) {
    // A kinematic body ignores forces, so this has to precede the pushes below.
    body->setIsKinematic(false);
    // With at most 45 along each side axis against 250 upward, the combined push leans no more
    // than about 14 degrees from the nut's up axis.
    body->addForce(transform().up() * 250.0f);
    body->addForce(transform().right() * static_cast<float>(plat::Random::range(-45, 45)));
    body->addForce(transform().forward() * static_cast<float>(plat::Random::range(-45, 45)));
    const plat::Vec3 torque(static_cast<float>(plat::Random::range(0, 360)), static_cast<float>(plat::Random::range(0, 360)),
                            static_cast<float>(plat::Random::range(0, 360)));
    body->addTorque(torque * plat::Random::range(0.5f, 1.5f));
  }
  if (auto* c = getComponent<plat::Collider>()) c->setIsTrigger(false);
  gameObject().runtime().destroy(&gameObject(), kFallLifetime);
}

}  // namespace Vantorel
