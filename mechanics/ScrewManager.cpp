/*
 * Pins a plate with hinges to the screws found at start-up, then lets go of it as those hinges are
 * removed. StartUp() switches the colliders step by step so that onTriggerEnter() meets the screws
 * and pin() gives each a hinge. Lifting a screw moves its hinge to a dummy; the lift ends either
 * in UndoDummyScrewReplace(), which gives the hinge back, or in RemoveScrew(), which deletes it
 * and recounts. dummies_ holds one record per lifted screw, and update() watches a free plate
 * until it has dropped far enough.
 */
#include "mechanics/ScrewManager.h"

#include <algorithm>

#include "framework/CollectedStacksCounter.h"
#include "framework/ShowcaseParent.h"
#include "framework/TextCase.h"
#include "mechanics/LayersManager.h"
#include "mechanics/Screw.h"
#include "platform/base/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace Vantorel {

void ScrewManager::registerOps(plat::OpTable<ScrewManager>& t) {
  t.add("UndoDummyScrewReplace", static_cast<void (ScrewManager::*)()>(&ScrewManager::UndoDummyScrewReplace));
  t.add("UpdateHingesAndCheckForLastScrew", &ScrewManager::UpdateHingesAndCheckForLastScrew);
  t.add("ResetScrews", &ScrewManager::ResetScrews);
}

void ScrewManager::start() {
  startPosition_ = transform().position();
  if (canCheckForScrews) {
    startRoutine(StartUp());
    return;
  }
  // Reset before its first frame (a new level kept by the creator): held in place as the start-up
  // holds a plate, but the start-up's steps would turn the reset's triggers solid again.
  rb = getComponent<plat::Rigidbody>();
  if (rb) rb->setIsKinematic(true);
}

// Counted from the start, the colliders are off until 0.1 s, enabled as triggers until 0.2 s and
// solid after that. The hinges are counted at 0.3 s, and pinning closes at 1.3 s. The colliders
// are tested again after each wait because one may have been destroyed meanwhile.
plat::Routine ScrewManager::StartUp() {
  colliders.clear();
  for (plat::Collider* c : gameObject().getComponents<plat::Collider>()) colliders.emplace_back(c);
  rb = getComponent<plat::Rigidbody>();
  if (rb) rb->setIsKinematic(true);
  for (auto& c : colliders) {
    c->setIsTrigger(true);
    c->setEnabled(false);
  }
  co_await plat::wait(kStartupStep);
  for (auto& c : colliders)
    if (c) c->setEnabled(true);  // the screws through the plate are met now and pin it
  co_await plat::wait(kStartupStep);
  for (auto& c : colliders)
    if (c) c->setIsTrigger(false);
  co_await plat::wait(kStartupStep);
  UpdateHingesAndCheckForLastScrew();
  co_await plat::wait(kPinningTail);
  canCheckForScrews = false;
}

void ScrewManager::onTriggerEnter(plat::Collider& other) {
  plat::GameObject& go = other.gameObject();
  if (!canCheckForScrews || !TextCase::containsIgnoringCase(go.name(), "screw")) return;
  auto* screw = go.getComponent<Screw>();
  // A lifted screw has to be looked up in dummies_ as well: its entry in screws now names the
  // dummy, so the list test below would miss it and pin it a second time.
  if (!screw || &go == currentlyReplacedScrewObject.get() || dummyOf(&go) != dummies_.end()) return;
  if (std::any_of(screws.begin(), screws.end(), [&](const auto& r) { return r.get() == &go; })) return;
  // Only screws of this very copy of the board: the creator keeps copies of a layered board in one
  // place, each with layers of its own, and a copy must not take the edited board's screws.
  if (ShowcaseParent::Find(*screw) != ShowcaseParent::Find(*this) ||
      screw->getComponentInParent<LayersManager>(true) != getComponentInParent<LayersManager>(true))
    return;
  pin(go);
}

// Hinge and screw are appended together, which keeps entry i of both lists a pair.
void ScrewManager::pin(plat::GameObject& screw) {
  plat::Transform* parent = transform().parent();
  // A child of the plate bearing the screw's name moves up to the plate's parent, so it no longer
  // follows the plate.
  if (plat::Transform* same = transform().find(screw.name())) same->setParent(parent, true);
  plat::HingeJoint* hinge = SetupHingeJoint(&screw);
  activeHinges.emplace_back(hinge);
  screws.emplace_back(&screw);
  hinge->setConnectedBody(screw.getComponent<plat::Rigidbody>());
  screw.transform().setParent(parent, true);
  // The anchor is in the plate's own space, so the world position is converted: with an unrotated,
  // unscaled plate at x = 2 and a screw at x = 3, the anchor's x is 1. The screw has to be in its
  // final place by now.
  hinge->setAnchor(transform().inverseTransformPoint(screw.transform().position()));
  if (auto* s = screw.getComponent<Screw>()) s->SetScrewManager(this);
  SpawnHole(screw.transform().position());
}

plat::HingeJoint* ScrewManager::SetupHingeJoint(plat::GameObject*) {
  auto* hinge = gameObject().addComponent<plat::HingeJoint>();
  hinge->setAutoConfigureConnectedAnchor(false);
  hinge->setAxis(plat::Vec3(0, 0, 1));
  return hinge;
}

// Without a prefab the plate is still pinned, just with no hole. With unparentHolePrefabAtSpawn
// off, the hole becomes the plate's child and moves with it.
void ScrewManager::SpawnHole(const plat::Vec3& screwPosition) {
  plat::GameObject* prefab = plat::Resources::load(nameOfHolePrefabToSpawn);
  if (!prefab) return;
  plat::GameObject* hole = gameObject().runtime().instantiate(*prefab, screwPosition + holePosOffset, plat::Quat::identity());
  if (hole && !unparentHolePrefabAtSpawn) hole->transform().setParent(&transform(), true);
}

// Dead references are dropped first, as the size of the list decides the state. Two or more hinges
// change nothing. The body becomes dynamic in the one-hinge case; the empty case only lifts its
// constraints, so it relies on the plate having passed through one hinge before.
void ScrewManager::UpdateHingesAndCheckForLastScrew() {
  std::erase_if(activeHinges, [](const auto& h) { return !h; });
  if (!rb) return;
  if (activeHinges.size() == 1) {
    rb->setIsKinematic(false);
    activeHinges[0]->setUseLimits(false);
    rb->setPosition(rb->position());
  } else if (activeHinges.empty()) {
    rb->setConstraints(plat::kConstraintsNone);
  }
}

// The iterator is good only until dummies_ next changes; callers copy the record before erasing if
// they still need it.
std::vector<ScrewManager::Dummy>::iterator ScrewManager::dummyOf(const plat::GameObject* screw) {
  return std::find_if(dummies_.begin(), dummies_.end(), [&](const Dummy& d) { return d.screw.get() == screw; });
}

bool ScrewManager::IsLifted(const Screw* screw) const {
  return screw && std::any_of(dummies_.begin(), dummies_.end(),
                              [&](const Dummy& d) { return d.screw.get() == &screw->gameObject(); });
}

// Mirrors the last record into the three public references, so it has to follow each change to
// dummies_. With A and then B lifted, undoing B makes A the current screw again.
void ScrewManager::syncCurrent() {
  if (dummies_.empty()) {
    currentDummyScrewObject.reset();
    currentlyReplacedScrewObject.reset();
    currentHingeJoint.reset();
    return;
  }
  currentDummyScrewObject = dummies_.back().dummy;
  currentlyReplacedScrewObject = dummies_.back().screw;
  currentHingeJoint = dummies_.back().hinge;
}

void ScrewManager::ReplaceToDummyScrew(Screw* screwToReplace) {
  if (!screwToReplace) return;
  plat::GameObject& screw = screwToReplace->gameObject();
  if (auto it = dummyOf(&screw); it != dummies_.end()) {
    // Lifted again before its lowering ended: its dummy still holds the hinge.
    Dummy again = *it;
    // Moving the record to the end makes this screw the current one: with A and B lifted, lifting
    // A again gives the order B, A.
    dummies_.erase(it);
    dummies_.push_back(again);
    syncCurrent();
    return;
  }
  plat::GameObject* dummy = gameObject().runtime().createObject("DummyScrew");
  dummy->transform().setPositionAndRotation(screw.transform().position(), screw.transform().rotation());
  auto* dummyBody = dummy->addComponent<plat::Rigidbody>();
  dummyBody->setIsKinematic(true);
  Dummy record{&screw, dummy, {}};
  const plat::Rigidbody* screwBody = screw.getComponent<plat::Rigidbody>();
  // The hinge is found by the body it connects to. If none matches, the record keeps an empty
  // hinge, and a later undo only puts the screw back on the dummy's pose.
  for (size_t i = 0; i < activeHinges.size(); ++i)
    if (activeHinges[i] && screwBody && activeHinges[i]->connectedBody() == screwBody) {
      record.hinge = activeHinges[i];
      for (auto& s : screws)
        if (s.get() == &screw) s = dummy;
      activeHinges[i]->setConnectedBody(dummyBody);
      break;
    }
  dummies_.push_back(record);
  syncCurrent();
}

void ScrewManager::UndoDummyScrewReplace() {
  Screw* screw = currentlyReplacedScrewObject ? currentlyReplacedScrewObject->getComponent<Screw>() : nullptr;
  if (!screw || !currentDummyScrewObject) {
    plat::Log::info("NOTHING TO REPLACE_DUMMY");
    return;
  }
  UndoDummyScrewReplace(screw);
}

void ScrewManager::UndoDummyScrewReplace(Screw* screw) {
  auto it = screw ? dummyOf(&screw->gameObject()) : dummies_.end();
  // A record whose dummy is gone cannot give a pose back, so it is dropped and the hinge is left
  // as it is.
  if (it == dummies_.end() || !it->dummy) {
    plat::Log::info("NOTHING TO REPLACE_DUMMY");
    if (it != dummies_.end()) dummies_.erase(it);
    syncCurrent();
    return;
  }
  plat::GameObject* dummy = it->dummy.get();
  // Hinge, list entry and pose all go back to the screw before the dummy they are taken from is
  // destroyed.
  if (it->hinge) it->hinge->setConnectedBody(screw->getComponent<plat::Rigidbody>());
  for (auto& s : screws)
    if (s.get() == dummy) s = &screw->gameObject();
  screw->transform().setPositionAndRotation(dummy->transform().position(), dummy->transform().rotation());
  gameObject().runtime().destroy(dummy);
  dummies_.erase(it);
  syncCurrent();
}

// Acts only on a lifted screw; for one without a record it does nothing, so ReplaceToDummyScrew()
// has to come first.
void ScrewManager::RemoveScrew(plat::GameObject* screw) {
  auto it = dummyOf(screw);
  if (it == dummies_.end()) return;
  const Dummy record = *it;
  dummies_.erase(it);
  if (record.hinge) {
    // Taken out of the list by hand, so that the recount at the end is right whenever the
    // destruction takes effect. With two hinges before, one is left and the plate starts to swing.
    std::erase_if(activeHinges, [&](const auto& h) { return !h || h.get() == record.hinge.get(); });
    gameObject().runtime().destroy(record.hinge.get());
  }
  std::erase_if(screws, [&](const auto& s) { return !s || s.get() == screw || s.get() == record.dummy.get(); });
  if (record.dummy) gameObject().runtime().destroy(record.dummy.get());
  syncCurrent();
  if (auto* s = screw ? screw->getComponent<Screw>() : nullptr) s->SetScrewManager(nullptr);
  UpdateHingesAndCheckForLastScrew();
}

void ScrewManager::ResetScrews() {
  stopAllRoutines();
  // Closed before the colliders are enabled as triggers below, otherwise the screws they touch
  // would pin the plate again. start() also reads this flag and then skips the start-up.
  canCheckForScrews = false;
  for (auto& h : activeHinges)
    if (h) gameObject().runtime().destroy(h.get());
  activeHinges.clear();
  screws.clear();
  if (colliders.empty())  // not started yet: the plate's own colliders
    for (plat::Collider* c : gameObject().getComponents<plat::Collider>()) colliders.emplace_back(c);
  for (auto& c : colliders)
    if (c) {
      c->setIsTrigger(true);
      c->setEnabled(true);
    }
}

void ScrewManager::update() {
  if (hasLeftBoard || !rb || rb->isKinematic() || !activeHinges.empty()) return;
  // With a start height of 2 and a depth of 6, the plate counts once its y is -4 or lower. The
  // flag set next keeps it from being counted twice.
  if (transform().position().y > startPosition_.y - fallOutDepth) return;
  // Fallen off the board: it counts, and it is taken away.
  hasLeftBoard = true;
  if (auto* counter = getComponentInParent<CollectedStacksCounter>(true))
    counter->IncreaseCollectedPieces(1, gameObject().instanceId());
  gameObject().setActive(false);
}

}  // namespace Vantorel
