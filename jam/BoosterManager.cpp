/*
 * Runs the boosters from button press to effect. Breaking_part() only arms the hammer through
 * closepopb; update() then lets BreakePt() charge it and start DetectAndBreak(), which waits for a
 * hit unless closepop() cancels. Hammer and cleaner both end in StartScrewMove(), whose routines
 * carry spots to Transformpt. There, screwMoves keeps one move per spot, and stoppedScrews bars
 * spots that were claimed. The drill only checks that none is running and passes the request to
 * the buffer row.
 */
#include "jam/BoosterManager.h"

#include <algorithm>

#include "framework/ColorManager.h"
#include "framework/GameData.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "jam/ScrewForJam.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/EventSystem.h"
#include "shell/PauseManager.h"

using Vantorel::GameData;
using Vantorel::SoundsManagerForTemplate;

namespace {

bool tutorialStepShowing() { return TutorialHandler::Instance && TutorialHandler::Instance->isTutorialActive; }

void hideHand() {
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideHand();
}

SoundsManagerForTemplate* soundBank() { return SoundsManagerForTemplate::instance.get(); }

std::string key(PowerUpsType type) { return GameData::BoosterKey(type); }

}  // namespace

void BoosterManager::registerOps(plat::OpTable<BoosterManager>& t) {
  t.add("Breaking_part", &BoosterManager::Breaking_part);
  t.add("closepop", &BoosterManager::closepop);
  t.add("ScrewRemove", &BoosterManager::ScrewRemove);
  t.add("Delay", &BoosterManager::Delay);
  t.add("Auto_close_popup", &BoosterManager::Auto_close_popup);
  t.add("OnClickRevealHole", &BoosterManager::OnClickRevealHole);
}

void BoosterManager::start() {
  // A player who never had a count of these boosters starts with one of each.
  for (PowerUpsType type : {PowerUpsType::hammer, PowerUpsType::cleaner, PowerUpsType::drill, PowerUpsType::shuffle}) {
    const std::string k = PauseManager::instance ? PauseManager::instance->storedKey(type) : key(type);
    if (!GameData::HasBoosterCount(k)) GameData::SetBoosterCount(k, 1);
  }
  if (PauseManager::instance) PauseManager::instance->CHeckPowerUpdata();
}

// ---------------------------------------------------------------------------------------------
// Hammer

void BoosterManager::Breaking_part() {
  SoundsManagerForTemplate::ButtonSound();
  PauseManager* display = PauseManager::instance.get();
  if (GameData::BoosterCount(key(PowerUpsType::hammer)) <= 0) {
    if (display) display->OpenBuyPopup(PowerUpsType::hammer);
  } else if (!closepopb) {
    closepopb = true;
    // The tutorial state is caught at the press; BreakePt() goes by this flag and does not ask
    // again.
    isHammerTutorial = tutorialStepShowing();
    if (display && display->HammerPopup) display->HammerPopup->setActive(true);
  }
  hideHand();
}

void BoosterManager::update() {
  // The running check keeps one arming from being charged again on every frame of the wait.
  if (closepopb && !detectAndBreakRoutine.running()) BreakePt();
}

void BoosterManager::BreakePt() {
  detectAndBreakRoutine = startRoutine(DetectAndBreak());
  if (isHammerTutorial) {
    isHammerTutorial = false;
    // A tutorial hammer costs nothing, and charged_ stays false so that closepop() can't give back
    // one that was never paid.
    charged_ = false;
  } else {
    GameData::AddBoosters(key(PowerUpsType::hammer), -1);
    charged_ = true;
  }
  if (PauseManager::instance) PauseManager::instance->CHeckPowerUpdata();
}

bool BoosterManager::pointerOverInterface() const {
  const plat::EventSystem* events = plat::EventSystem::current();
  // Without an event system the pointer counts as free of the interface.
  return events && events->isPointerOverGameObject();
}

plat::Routine BoosterManager::DetectAndBreak() {
  // The loop looks for a press once a frame, and a press that misses leaves the hammer armed. The
  // first hit on a tagged block runs the break through once and leaves the loop.
  clicked = false;
  while (closepopb) {
    plat::Camera* cam = plat::Camera::main();
    // A press on a popup's button never reaches the block behind it.
    if (!plat::Input::getMouseButtonDown(0) || !cam || pointerOverInterface()) {
      co_await plat::nextFrame();
      continue;
    }
    plat::RaycastHit hit;
    const plat::Vec3 p = plat::Input::mousePosition();
    if (!plat::Physics::raycast(cam->screenPointToRay(p), hit) || !hit.collider ||
        !hit.collider->gameObject().compareTag("M_Part")) {
      co_await plat::nextFrame();
      continue;
    }
    plat::Ref<plat::GameObject> block(&hit.collider->gameObject());
    // Gathered before the effect wait and checked one by one afterwards, since a child may be gone
    // by then.
    std::vector<plat::Ref<plat::GameObject>> children;
    for (plat::Transform* c : block->transform().children()) children.emplace_back(&c->gameObject());
    charged_ = false;  // this hammer is used: cancelling now gives nothing back
    PauseManager* display = PauseManager::instance.get();
    if (display && display->breakParticlePrefab) {
      // The effects appear at the centre of the block's renderer, as its own position may lie
      // elsewhere; that position serves when it has no renderer.
      auto* r = block->getComponentInChildren<plat::Renderer>(true);
      const plat::Vec3 at = r ? r->bounds().center : block->transform().position();
      plat::Runtime& rt = gameObject().runtime();
      if (display->HammerPrefab)
        rt.destroy(rt.instantiate(*display->HammerPrefab, at, plat::Quat::identity()), kEffectLifetime);
      // Fetched before the wait so that display is not used after it; the later code asks
      // PauseManager::instance again.
      plat::Ref<plat::GameObject> particles = display->breakParticlePrefab;
      co_await plat::wait(kBreakEffectSeconds);
      if (particles) rt.destroy(rt.instantiate(*particles, at, plat::Quat::identity()), kEffectLifetime);
    }
    for (auto& c : children)
      if (c) StartScrewMove(c.get(), false);
    if (PauseManager::instance) PauseManager::instance->CloseHammerPopup();
    if (auto* bank = soundBank()) bank->PlaySound_VuvudUze_Break_Obj();
    // The delays build on each other. From here a spot waits 0.5 s and travels 0.5 s, so it has
    // left the block after about 1.0 s; Delay() pulls the waiting screws at 1.1 s and the block
    // goes at 1.6 s. A destroy delay under 1.0 s would remove the block while the spots are still
    // its children.
    invoke("Delay", kPullDelay);
    if (block) gameObject().runtime().destroy(block.get(), kDestroyDelay);
    clicked = true;
    co_await plat::nextFrame();
    break;
  }
  // Handle and flag are cleared together: with closepopb still set and no routine running,
  // update() would charge another hammer.
  detectAndBreakRoutine = {};
  closepopb = false;
}

void BoosterManager::closepop() {
  // Worked out before the flags below are cleared. It is false for a tutorial hammer, for one
  // armed but not yet charged, and for one that has already hit a block.
  const bool refund = closepopb && charged_;
  closepopb = false;
  isHammerTutorial = false;
  charged_ = false;
  if (PauseManager::instance) PauseManager::instance->CloseHammerPopup();
  // Clearing closepopb is not enough: after a hit the routine sits in the effect wait without
  // reading the flag, and would go on to break the block.
  if (detectAndBreakRoutine) stopRoutine(detectAndBreakRoutine);
  detectAndBreakRoutine = {};
  // Only a hammer that was paid for and broke nothing goes back.
  if (refund) GameData::AddBoosters(key(PowerUpsType::hammer), 1);
}

// ---------------------------------------------------------------------------------------------
// Cleaner

std::vector<plat::Ref<plat::Transform>> BoosterManager::bufferHoles() const {
  std::vector<plat::Ref<plat::Transform>> out;
  // Any entry in ScrewObj1, even a null one, makes that list count instead of Cn's holes. Null
  // entries are dropped, so positions in the result need not match hole numbers.
  if (!ScrewObj1.empty()) {
    for (const auto& h : ScrewObj1)
      if (h) out.emplace_back(&h->transform());
  } else if (Cn) {
    out = Cn->holes;
  }
  return out;
}

namespace {

// The spot seated in a buffer hole (its child 1) whose screw no docked or arriving container takes.
plat::Transform* sweepable(const plat::Transform* hole) {
  // With fewer than two children no spot is seated in the hole.
  if (!hole || hole->childCount() < 2) return nullptr;
  plat::Transform* spot = hole->children()[1];
  auto* screw = spot->getComponentInChildren<ScrewForJam>(true);
  if (!screw || screw->isUnscrew) return nullptr;
  // Without a container manager no container can claim the screw, so it counts as sweepable.
  if (ContainersManager* cm = ContainersManager::instance.get()) {
    for (const auto& c : cm->movedContainers) {
      if (!c) continue;
      // A ColorManager on the container takes precedence over the container's own colour.
      auto* colour = c->getComponent<Vantorel::ColorManager>();
      const plat::Color cc = colour ? colour->GetColor() : c->GetContainerColor();
      if (cc == screw->thisColor()) return nullptr;
    }
  }
  return spot;
}

}  // namespace

// Uses the same test as SweepBuffer(), so 0 here means that a sweep would only show the hint.
int BoosterManager::SweepableCount() const {
  int n = 0;
  for (const auto& h : bufferHoles())
    if (sweepable(h.get())) ++n;
  return n;
}

void BoosterManager::ScrewRemove() { SweepBuffer(true); }

void BoosterManager::SweepBuffer(bool charge) {
  // The spots are gathered before anything is paid, so an empty sweep costs nothing and only shows
  // the hint for a second.
  ScrewObj.clear();
  for (const auto& h : bufferHoles())
    if (plat::Transform* spot = sweepable(h.get())) ScrewObj.emplace_back(&spot->gameObject());
  PauseManager* display = PauseManager::instance.get();
  if (ScrewObj.empty()) {
    if (display && display->CleanerPopup) display->CleanerPopup->setActive(true);
    invoke("Auto_close_popup", 1.0f);
    if (display) display->CHeckPowerUpdata();
    return;
  }
  const std::string k = key(PowerUpsType::cleaner);
  if (charge && !tutorialStepShowing() && GameData::BoosterCount(k) > 0) GameData::AddBoosters(k, -1);
  if (auto* bank = soundBank()) bank->PlaySound_VuvudUze_Sweep();
  if (display) display->Tweening_cleaner();
  for (const auto& spot : ScrewObj)
    if (spot) StartScrewMove(spot.get(), true);
  if (display) display->CHeckPowerUpdata();
}

void BoosterManager::Auto_close_popup() {
  if (PauseManager::instance && PauseManager::instance->CleanerPopup)
    PauseManager::instance->CleanerPopup->setActive(false);
}

// ---------------------------------------------------------------------------------------------
// Moves to the collection point

void BoosterManager::StartScrewMove(plat::GameObject* screw, bool useCleaner) {
  if (!screw) return;
  if (IsStopped(screw)) {
    plat::Log::info("BoosterManager: ", screw->name(), " was claimed; it is not moved again");
    return;
  }
  // A spot already on its way starts over from where it is now, with a fresh wait; two routines
  // would otherwise pull at it together.
  if (auto it = screwMoves.find(screw); it != screwMoves.end()) stopRoutine(it->second);
  // A swept spot frees the buffer hole it sits in when it arrives, and only that hole.
  plat::Ref<plat::Transform> hole;
  if (useCleaner && Cn && screw->transform().parent() &&
      ContainerHolesHolder::RowOfHole(screw->transform().parent()) == Cn.get())
    hole = screw->transform().parent();
  screwMoves[screw] = startRoutine(MoveAndReparentScrew(plat::Ref<plat::GameObject>(screw), hole));
}

plat::Routine BoosterManager::MoveAndReparentScrew(plat::Ref<plat::GameObject> screw,
                                                   plat::Ref<plat::Transform> bufferHole) {
  // Serves only as the map key and is never dereferenced: screw may turn null during a wait, and
  // the entry must still be erased.
  const plat::GameObject* keyObj = screw.get();
  co_await plat::wait(kMoveWaitSeconds);
  if (!screw || !Transformpt) {
    screwMoves.erase(keyObj);
    co_return;
  }
  plat::Transform& t = screw->transform();
  // The start pose is fixed here, but the target is read anew each frame, so a moving collection
  // point is followed. At 0.125 s of the 0.5 s, u is 0.25 and the spot is a quarter of the way
  // there.
  const plat::Vec3 p0 = t.position();
  const plat::Quat r0 = t.rotation();
  float elapsed = 0;
  while (elapsed < kMoveSeconds) {
    if (!screw || !Transformpt) {
      screwMoves.erase(keyObj);
      co_return;
    }
    const float u = std::clamp(elapsed / kMoveSeconds, 0.0f, 1.0f);
    screw->transform().setPosition(p0 + (Transformpt->position() - p0) * u);
    screw->transform().setRotation(plat::Quat::slerp(r0, Transformpt->rotation(), u));
    elapsed += plat::Time::deltaTime();
    co_await plat::nextFrame();
  }
  // The loop can end right after a frame's wait, so both objects are checked once more before use.
  if (!screw || !Transformpt) {
    screwMoves.erase(keyObj);
    co_return;
  }
  // The last step in the loop has u below 1, so the exact end pose is set here.
  screw->transform().setPosition(Transformpt->position());
  screw->transform().setRotation(Transformpt->rotation());
  screw->transform().setParent(Transformpt.get(), true);
  if (bufferHole) {
    if (ContainerHolesHolder* row = ContainerHolesHolder::RowOfHole(bufferHole.get())) {
      // Freed only after the spot has been reparented, so the hole is not offered while still
      // occupied. The warning is checked afterwards, against the new state of the row.
      row->UnReserveHole(bufferHole.get());
      if (ContainersManager::instance) ContainersManager::instance->CheckWarningEffect();
    }
  }
  screwMoves.erase(keyObj);
}

void BoosterManager::StopScrewMove(plat::GameObject* screw) {
  if (!screw) return;
  if (auto it = screwMoves.find(screw); it != screwMoves.end()) {
    stopRoutine(it->second);
    screwMoves.erase(it);
  }
  // Recorded even when no move was running, so that a later StartScrewMove() refuses the spot too;
  // the check keeps it listed once.
  if (!IsStopped(screw)) stoppedScrews.emplace_back(screw);
}

bool BoosterManager::IsStopped(const plat::GameObject* screw) const {
  for (const auto& s : stoppedScrews)
    if (s.get() == screw) return true;
  return false;
}

bool BoosterManager::IsMoving(const plat::GameObject* screw) const {
  auto it = screwMoves.find(screw);
  // An entry alone is not proof of a move, so the handle is asked as well.
  return it != screwMoves.end() && it->second.running();
}

void BoosterManager::Delay() {
  if (CM) CM->TryToGetPiecesFromNonColoredHolesHolder();
}

// ---------------------------------------------------------------------------------------------
// Drill

void BoosterManager::OnClickRevealHole() {
  // Nothing is taken from the drill count here.
  if (!Cn) {
    plat::Log::error("BoosterManager: no buffer row for the drill");
    return;
  }
  // One drill show at a time: the running drill object belongs to the display.
  if (PauseManager::instance && PauseManager::instance->drill) return;
  Cn->ShowNextHiddenHoleWithLimit();
}
