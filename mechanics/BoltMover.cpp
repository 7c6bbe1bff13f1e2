/*
 * Three routines, PullOut, Refuse and Return, move the bolt and share its transform, startPos and
 * the flags that decide whether a tap counts. TryToRemoveBolt chooses between the first two;
 * lateUpdate can cut a motion short and switch to Return, which makes the bolt clickable again
 * when it ends. A bolt that gets away ends in LeaveBoard, after which the obstacle ray is off.
 * Apart from this, start takes the collider through a short trigger phase in which onTriggerEnter
 * can meet crossing bolts.
 */
#include "mechanics/BoltMover.h"

#include <algorithm>

#include "framework/OnTriggerEnterDoEvent.h"
#include "framework/ShowcaseParent.h"
#include "framework/TextCase.h"
#include "mechanics/NutMoveOnBolt.h"
#include "mechanics/ScrewBox.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "stacks/SkillButton.h"

namespace Vantorel {

void BoltMover::registerOps(plat::OpTable<BoltMover>& t) {
  t.add("TryToRemoveBolt", &BoltMover::TryToRemoveBolt);
  t.add("MoveBack", &BoltMover::MoveBack);
  t.add("ResetCollider", &BoltMover::ResetCollider);
  t.add("ResetCollider2", &BoltMover::ResetCollider2);
  t.add("StopSpawningBoxBlock", &BoltMover::StopSpawningBoxBlock);
}

plat::CapsuleCollider* BoltMover::capsule() const { return getComponent<plat::CapsuleCollider>(); }

void BoltMover::findEnds() {
  boltEnd = transform().find("BoltEnd");
  boltStart = transform().find("BoltStart");
}

void BoltMover::onEnable() { findEnds(); }

// With kStartupStep at 0.1 the collider is off until 0.1 s, a trigger until 0.2 s and solid
// afterwards, while crossings are accepted until 0.3 s. startPos has to be taken before any
// motion, because Return snaps to it and PullOut measures from it.
void BoltMover::start() {
  startPos = transform().position();
  findEnds();
  if (plat::CapsuleCollider* c = capsule()) {
    c->setEnabled(false);
    c->setIsTrigger(true);
  }
  invoke("ResetCollider", kStartupStep);
  invoke("ResetCollider2", 2 * kStartupStep);
  invoke("StopSpawningBoxBlock", 3 * kStartupStep);
}

void BoltMover::ResetCollider() {
  if (plat::CapsuleCollider* c = capsule()) c->setEnabled(true);
}

void BoltMover::ResetCollider2() {
  if (plat::CapsuleCollider* c = capsule()) c->setIsTrigger(false);
}

void BoltMover::StopSpawningBoxBlock() { canSpawnBoxBlockAfterStart = false; }

// A bolt without a parent ranks as -1, ahead of parented ones. With parents at sibling indexes 2
// and 5, the bolt under 2 answers true and the other false, so the two agree without sharing
// state.
bool BoltMover::PlacesBlockFor(const BoltMover& other) const {
  const plat::Transform* mine = transform().parent();
  const plat::Transform* theirs = other.transform().parent();
  const int a = mine ? mine->siblingIndex() : -1;
  const int b = theirs ? theirs->siblingIndex() : -1;
  if (a != b) return a < b;
  return transform().siblingIndex() < other.transform().siblingIndex();
}

// Drops each centre onto the other bolt's axis and averages the two feet. With a = (0,0,0) along x
// and b = (3,2,0) along y, pa and pb are both (3,0,0), so the block goes there. The z of 0 is a
// filler that onTriggerEnter replaces with the bolt's own depth.
plat::Vec3 BoltMover::CrossingPoint(const plat::Vec3& a, const plat::Vec3& forwardA, const plat::Vec3& b,
                                    const plat::Vec3& forwardB) {
  const plat::Vec3 pa = a + plat::Vec3::project(b - a, forwardA);
  const plat::Vec3 pb = b + plat::Vec3::project(a - b, forwardB);
  return {(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, 0};
}

plat::Vec3 BoltMover::capsuleCentre() const {
  const plat::CapsuleCollider* c = capsule();
  return transform().transformPoint(c ? c->center() : plat::Vec3::zero());
}

void BoltMover::onTriggerEnter(plat::Collider& other) {
  if (!ShowcaseParent::InGameMode(*this)) return;
  auto* bolt = other.gameObject().getComponent<BoltMover>();
  if (!bolt || bolt == this) return;
  const std::string lower = TextCase::toLower(other.gameObject().name());
  if (lower.find("end") != std::string::npos || lower.find("start") != std::string::npos) return;
  // Each crossing pair is decided on its own: exactly one of the two places the block, once.
  if (!PlacesBlockFor(*bolt)) return;
  if (!canSpawnBoxBlockAfterStart || !dynamic_cast<plat::CapsuleCollider*>(&other)) return;
  if (std::any_of(crossedBolts_.begin(), crossedBolts_.end(), [&](const auto& r) { return r.get() == bolt; })) return;
  // Recorded before the prefab is checked, so the pair counts as handled even if no block appears.
  crossedBolts_.emplace_back(bolt);
  canSpawnBoxBlock = true;
  if (!boxBlockPrefab) return;
  plat::Vec3 at = CrossingPoint(capsuleCentre(), transform().forward(), bolt->capsuleCentre(), bolt->transform().forward());
  at.z = transform().position().z;
  plat::GameObject* block = gameObject().runtime().instantiate(*boxBlockPrefab, &transform(), false);
  if (!block) return;
  block->transform().setLocalPosition(plat::Vec3::zero());
  block->transform().setPosition(at);
  // The block was created under this bolt; moving it up to the grandparent with its world pose
  // kept stops it from travelling along when the bolt is pulled.
  plat::Transform* parent = transform().parent();
  block->transform().setParent(parent ? parent->parent() : nullptr, true);
}

bool BoltMover::HasNuts() const {
  for (NutMoveOnBolt* nut : getComponentsInChildren<NutMoveOnBolt>())
    if (nut->isActiveAndEnabled()) return true;
  return false;
}

void BoltMover::TryToRemoveBolt() {
  if (pullingOut_ || hasLeftBoard) return;  // a bolt on its way out is busy
  if (SkillButton::IsArmed(SkillButton::SkillType::NutsRemoveBolts)) {
    std::vector<plat::Ref<NutMoveOnBolt>> nuts;
    for (NutMoveOnBolt* nut : getComponentsInChildren<NutMoveOnBolt>()) nuts.emplace_back(nut);
    for (auto& nut : nuts)
      if (nut) nut->Explode();
    SkillButton::currentlyUsingSkill->RemovedBolt();
    // The skill also works during a refusal or a return, so those routines must end before PullOut
    // moves the same transform.
    stopAllRoutines();
    canClickOnBolt = false;
    startPullOut(true);
    return;
  }
  if (!canClickOnBolt) return;
  canClickOnBolt = false;
  if (HasNuts()) startRoutine(Refuse());
  else startPullOut(false);
}

void BoltMover::startPullOut(bool throughObstacles) {
  pullingOut_ = true;
  throughObstacles_ = throughObstacles;
  startRoutine(PullOut());
}

plat::Routine BoltMover::PullOut() {
  // The bolt boxes let this bolt go only when it has really left (LeaveBoard).
  for (;;) {
    transform().setPosition(transform().position() + transform().forward() * (kPullSpeed * plat::Time::deltaTime()));
    // At 8 units per second the default limit of 15 is reached after about 1.9 s. The sensor is
    // asked first, and LeaveBoard is called directly when there is none or it answers false.
    if (!hasLeftBoard && plat::Vec3::distance(transform().position(), startPos) >= maxPullOutDistance) {
      // No exit sensor saw it: it stops here and counts as gone all the same.
      ShowcaseParent* root = ShowcaseParent::Find(*this);
      auto* sensor = root ? root->getComponentInChildren<OnTriggerEnterDoEvent>() : nullptr;
      if (!sensor || !sensor->ReportLeftBolt(gameObject())) LeaveBoard();
      pullingOut_ = false;
      co_return;
    }
    co_await plat::nextFrame();
  }
}

void BoltMover::LeaveBoard() {
  if (hasLeftBoard) return;
  hasLeftBoard = true;
  std::vector<plat::Ref<ScrewBox>> boxes;
  for (ScrewBox* box : gameObject().runtime().findObjectsOfType<ScrewBox>()) boxes.emplace_back(box);
  for (auto& box : boxes)
    if (box) box->RemoveHoldingBolt(this);
}

plat::Routine BoltMover::Refuse() {
  const plat::Vec3 target = transform().position() + transform().forward();
  float last = 1000;
  for (;;) {
    const float d = plat::Vec3::distance(transform().position(), target);
    if (d <= 0.1f || canMoveBack || d > last) break;
    last = d;
    transform().setPosition(transform().position() + transform().forward() * (kRefuseSpeed * plat::Time::deltaTime()));
    co_await plat::nextFrame();
  }
  returnToStart();
}

void BoltMover::returnToStart() {
  pullingOut_ = false;
  startRoutine(Return());
}

plat::Routine BoltMover::Return() {
  float last = 10000;
  for (;;) {
    const float d = plat::Vec3::distance(transform().position(), startPos);
    if (d <= 0.1f || d > last) break;
    last = d;
    transform().setPosition(transform().position() - transform().forward() * (kReturnSpeed * plat::Time::deltaTime()));
    co_await plat::nextFrame();
  }
  // The loop ends near the start, not on it, so the snap keeps repeated taps from adding up to a
  // drift.
  transform().setPosition(startPos);
  canMoveBack = false;
  canClickOnBolt = true;
}

void BoltMover::lateUpdate() {
  if (canClickOnBolt || throughObstacles_ || hasLeftBoard || !boltStart) return;
  plat::RaycastHit hit;
  if (!plat::Physics::raycast(boltStart->position(), boltStart->forward(), hit, kObstacleRay) || !hit.collider) return;
  const std::string lower = TextCase::toLower(hit.collider->gameObject().name());
  if (lower.find("bolt") == std::string::npos && lower.find("nut") == std::string::npos &&
      lower.find("block") == std::string::npos)
    return;
  // The running motion must stop first, or it would push forward while Return pulls back.
  stopAllRoutines();
  returnToStart();
}

}  // namespace Vantorel
