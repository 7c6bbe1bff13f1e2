/*
 * Takes one screw from its block to a hole and seats it there. A tap, AutoUnScrew, AutoFill or a
 * hand-over from the buffer row sets reservedHole and then calls Unscrew; from there the clip
 * event, OnUnscrewed, the flight routine, ScrewIn and OnScrewedIn follow one another. What travels
 * is the screw's parent transform, the spot, with the screw as its child. Unscrew needs
 * reservedHole to be set beforehand, and the flags canUnscrewByClick and isAnimating turn taps
 * away while a move is under way.
 */
#include "jam/ScrewForJam.h"

#include <cmath>
#include <initializer_list>

#include "framework/ColorManager.h"
#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/BoosterManager.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "jam/CubeWithScrews.h"
#include "jam/RayCastDetection.h"
#include "jam/TutorialHandler.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "shell/PauseManager.h"

namespace {

// In world units; when the ray meets nothing within this length, tapMissesHead lets the tap pass.
constexpr float kTapRayLength = 100.0f;
// Added to the world position without the screw's rotation, so effects shift along world z
// whichever way the screw points.
const plat::Vec3 kEffectOffset{0, 0, -0.15f};

// Counts an unassigned popup as hidden.
bool showing(const plat::Ref<plat::GameObject>& g) { return g && g->activeInHierarchy(); }

// The row is recognised by its object's name alone, so renaming that object stops the hand-over to
// docked containers. The match is a substring: a name with something added before or after it
// still counts.
bool isBufferRow(const ContainerHolesHolder* row) {
  return row && row->gameObject().name().find("NonColoredHolesHolder") != std::string::npos;
}

// Here the mode is told by a ColorChoseHandler being present, whereas onPointerTap goes by theme
// number 2.
bool colourRush() { return static_cast<bool>(ColorChoseHandler::Instance); }

}  // namespace

// Unscrew searches the clip for an event with the name OnUnscrewed, so that string has to stay the
// same in both places.
void ScrewForJam::registerOps(plat::OpTable<ScrewForJam>& t) {
  t.add("OnUnscrewed", &ScrewForJam::OnUnscrewed);
  t.add("Unscrew", &ScrewForJam::Unscrew);
  t.add("ScrewIn", &ScrewForJam::ScrewIn);
  t.add("OnScrewedIn", &ScrewForJam::OnScrewedIn);
  t.add("AutoUnScrew", &ScrewForJam::AutoUnScrew);
  t.add("StopOtherMovement", &ScrewForJam::StopOtherMovement);
  t.add("ResetCall", &ScrewForJam::ResetCall);
  t.add("Blockscrew", &ScrewForJam::Blockscrew);
  t.add("Checkcolor", &ScrewForJam::Checkcolor);
  t.add("UpdateColor", &ScrewForJam::UpdateColor);
  t.add<int>("ColorizeBasedOnStackColor", &ScrewForJam::ColorizeBasedOnStackColor);
}

// Null for a screw without a parent, so callers test the result before use.
plat::Transform* ScrewForJam::spot() const { return transform().parent(); }

void ScrewForJam::awake() { colorMgr = getComponent<Vantorel::ColorManager>(); }

void ScrewForJam::start() {
  anim = getComponent<plat::Animation>();
  showcaseParent = Vantorel::ShowcaseParent::Find(*this);
  rayCastDetection = getComponent<RayCastDetection>();
  plat::Transform* s = spot();
  // Noted while the spot still hangs under its block. OnUnscrewed writes it back as the local
  // scale after detaching, when the spot has no parent and local and world scale are the same.
  lossyScaleAtStart = s ? s->lossyScale() : transform().lossyScale();
  Checkcolor();
}

// ---- colour ----------------------------------------------------------------

void ScrewForJam::Checkcolor() {
  CubeWithScrews* block = getComponentInParent<CubeWithScrews>();
  plat::Transform* s = spot();
  if (block && s) {
    const int index = block->GetColorOfScrew(s);  // logs an unknown spot or a bad entry
    // The palette has to be in place before the colouring below, which refuses an index when there
    // is none. A palette already assigned is kept.
    if (colorMgr && !colorMgr->stackColors) colorMgr->stackColors = block->stackColors;
    // A negative index leaves the present colour as it is.
    if (index >= 0) ColorizeBasedOnStackColor(index);
  }
  // Taps reserve by the colour the screw shows, also when its entry was refused.
  UpdateColor();
}

// _thisColor is a copy, used to reserve holes and to match containers, so it has to be refreshed
// after a colour change made directly on colorMgr.
void ScrewForJam::UpdateColor() {
  if (colorMgr) _thisColor = colorMgr->GetColor();
}

// Both refusals return before anything changes, so the shown colour and _thisColor stay in step.
void ScrewForJam::ColorizeBasedOnStackColor(int newColor) {
  if (!colorMgr) {
    plat::Log::error("ScrewForJam '", name(), "': no ColorManager to colour with palette index ", newColor);
    return;
  }
  if (!colorMgr->stackColors || !colorMgr->stackColors->validIndex(newColor)) {
    plat::Log::error("ScrewForJam '", name(), "': palette index ", newColor, " is outside the palette");
    return;
  }
  colorMgr->ChangeColor(newColor);
  _thisColor = colorMgr->GetColor();
}

// With {true, false, true} and index 1 the result is {true, true}; index 3 or -1 returns all three
// entries.
std::vector<bool> ScrewForJam::RemoveAtIndex(const std::vector<bool>& array, int index) {
  if (index < 0 || index >= static_cast<int>(array.size())) return array;
  std::vector<bool> out = array;
  out.erase(out.begin() + index);
  return out;
}

// ---- tap -------------------------------------------------------------------

void ScrewForJam::refuse(const char* why) {
  lastTapRefusal_ = why;
}

// Without a PauseManager no popup counts as showing. The rating popup belongs to LevelManager and
// is tested by the callers.
bool ScrewForJam::popupShowing() const {
  if (PauseManager* pm = PauseManager::instance.get()) {
    for (const auto* p : {&pm->WatchvideoPopUp, &pm->watchvideo_screwContainer, &pm->watchvideo_clearHoles,
                          &pm->buy_hammer_popup, &pm->buy_Cleaner_popup, &pm->buy_Drill_popup})
      if (showing(*p)) return true;
  }
  return false;
}

// A running step that has no current screw refuses every screw. The comparison uses the screw's
// own transform, not its spot, so the handler must be given that one.
bool ScrewForJam::tutorialRefuses() const {
  TutorialHandler* tut = TutorialHandler::Instance.get();
  if (!tut || !tut->isTutorialActive) return false;
  return !tut->currentScrew || tut->currentScrew.get() != &transform();
}

// True only when the ray meets a screw and the point lies off this head. Without a camera or
// probe, or when the ray meets nothing or something other than a screw, the result is false and
// the tap goes on.
bool ScrewForJam::tapMissesHead() const {
  const plat::Camera* cam = plat::Camera::main();
  if (!cam || !rayCastDetection) return false;
  plat::RaycastHit hit;
  const plat::Ray ray = cam->screenPointToRay(plat::Input::mousePosition());
  if (!plat::Physics::raycast(ray, hit, kTapRayLength) || !hit.collider) return false;
  if (!hit.collider->gameObject().getComponent<ScrewForJam>()) return false;
  // Whichever screw the ray met, the point must lie on this screw's head.
  return !rayCastDetection->IsHitOnHead(hit.point);
}

// The checks run in a fixed order and the first that refuses ends the tap, so lastTapRefusal_
// names only that one. The touch effect appears once the popup, tutorial, head and rating checks
// have passed; a blocked screw therefore shows both the effect and the blocked clip.
void ScrewForJam::onPointerTap() {
  lastTapRefusal_.clear();
  if (Vantorel::GameData::Theme() == 2) {
    refuse("colour rush");  // containers are tapped instead
    return;
  }
  if (popupShowing()) {
    refuse("popup");
    return;
  }
  // The probe runs before canUnscrewByClick is read further down, so that the flag tells whether
  // the head is free now and not at some earlier time.
  if (rayCastDetection) rayCastDetection->CheckRayCast();
  if (tutorialRefuses()) {
    refuse("tutorial");
    return;
  }
  const bool tutorialShowing = TutorialHandler::Instance && TutorialHandler::Instance->isTutorialActive;
  // The head test applies to theme 0 only and is left out during a tutorial step, so a tap on the
  // tutorial's screw is not refused for landing beside the head.
  if (Vantorel::GameData::Theme() == 0 && !tutorialShowing && tapMissesHead()) {
    refuse("off head");
    return;
  }
  Vantorel::LevelManager* lm = Vantorel::LevelManager::instance.get();
  if (lm && showing(lm->ratingPopup)) {
    refuse("rating");
    return;
  }
  if (lm) spawnEffect(lm->touchEffectPrefab);
  if (!canUnscrewByClick || isAnimating) {
    refuse("blocked");
    Blockscrew();
    return;
  }
  ContainersManager* cm = ContainersManager::instance.get();
  if (!cm) {
    plat::Log::error("ScrewForJam '", name(), "': tapped without a container manager; nothing is reserved");
    refuse("no manager");
    return;
  }
  // Cleared for the duration of the move; the branch without a hole sets it again so that the
  // screw can be tapped later.
  canUnscrewByClick = false;
  // Only the tap passes true here; the reservations made without a tap pass false.
  reservedHole = cm->ReserveNextEmptyHoleByColor(_thisColor, true);
  if (reservedHole) {
    playScrewOutSound();
    Unscrew();
  } else {
    refuse("no hole");
    canUnscrewByClick = true;
  }
}

// The effect gets no parent, so it stays where it appeared when the spot flies off, and it is
// destroyed after one second.
void ScrewForJam::spawnEffect(const plat::Ref<plat::GameObject>& prefab) const {
  if (!prefab) return;
  plat::Runtime& rt = gameObject().runtime();
  plat::GameObject* fx = rt.instantiate(*prefab, transform().position() + kEffectOffset, transform().rotation());
  if (fx) rt.destroy(fx, 1.0f);
}

void ScrewForJam::playClip(const std::string& clip) {
  if (anim && !clip.empty()) anim->play(clip);
}

void ScrewForJam::playScrewOutSound() const {
  if (auto* s = Vantorel::SoundsManagerForTemplate::instance.get()) s->PlaySound_VuvudUze_ScrewOut();
}

// Clearing the colour-rush guard lets a later Unscrew run after a blocked attempt.
void ScrewForJam::Blockscrew() {
  playClip(BlockscrewAnimName);
  alreadyUnscrewed = false;
}

// ---- leaving and the flight ------------------------------------------------

void ScrewForJam::Unscrew() {
  // In colour rush a repeated call returns here, before the collider, effect and clip are handled
  // a second time.
  if (colourRush()) {
    if (alreadyUnscrewed) return;
    alreadyUnscrewed = true;
  }
  if (!reservedHole) {
    plat::Log::error("❌ Unscrew called but reservedHole is NULL, skipping move.");
    // Both flags go back so that a later tap or automatic call can try again.
    alreadyUnscrewed = false;
    canUnscrewByClick = true;
    return;
  }
  // From here on the leaving screw no longer stops physics rays.
  if (auto* c = getComponent<plat::CapsuleCollider>()) c->setEnabled(false);
  if (auto* pm = PauseManager::instance.get()) spawnEffect(pm->particlePrefab);
  // The clip's event lifts the spot; without a clip carrying that event the spot leaves at once.
  auto clip = anim && !unscrewAnimName.empty() ? anim->getClip(unscrewAnimName) : nullptr;
  bool hasEvent = false;
  if (clip)
    for (const auto& e : clip->events()) hasEvent = hasEvent || e.op == "OnUnscrewed";
  // The clip must also start: if play returns false no event will come, so control falls through
  // to the direct call below.
  if (clip && hasEvent && anim->play(unscrewAnimName)) return;
  plat::Log::warning("ScrewForJam '", name(), "': no unscrew clip with its event; the screw leaves at once");
  OnUnscrewed();
}

// Reached from the clip's event or straight from Unscrew. The block and the child index are read
// before the spot is detached, because afterwards the way up to the block is gone.
void ScrewForJam::OnUnscrewed() {
  plat::Transform* s = spot();
  if (!s) {
    plat::Log::error("ScrewForJam '", name(), "': no spot to lift off");
    return;
  }
  if (flight_.handle.running()) return;  // the spot is already on its way
  // Null when no block lies above the screw; the entry and the fall check are then skipped.
  CubeWithScrews* block = getComponentInParent<CubeWithScrews>();
  if (block) {
    // The entry of the child of the block that holds this spot goes, so entry i keeps matching child i.
    plat::Transform* child = s;
    while (child->parent() && child->parent() != &block->transform()) child = child->parent();
    // With spots A, B, C directly under the block and entries {true, false, true}, B leaving
    // erases entry 1. C then moves to index 1 and still finds its own entry, true.
    block->screws = RemoveAtIndex(block->screws, child->siblingIndex());
  }
  // Passing true keeps the world position, which the flight takes as its starting point.
  s->setParent(nullptr, true);
  s->setLocalScale(lossyScaleAtStart);
  // The stored handle is what the running test above reads; without it a repeated event would
  // start a second flight.
  flight_.handle = startRoutine(MoveScrewToReservedHole(s));
  // Called last, when the entry is gone and the spot is detached, so the block is looked at
  // without this screw.
  if (block) block->TryToMakeCubeFall();
}

bool ScrewForJam::holeStillThere() const {
  // Only the hole's existence counts: a buffer swept meanwhile still takes the screw.
  if (!reservedHole || reservedHole->gameObject().pendingDestroy()) return false;
  // The row matters as well as the hole: a hole that no row owns, or whose row is about to be
  // destroyed, counts as gone although its transform can still be reached.
  const ContainerHolesHolder* row = ContainerHolesHolder::RowOfHole(reservedHole.get());
  return row && !row->gameObject().pendingDestroy();
}

// With a manager the spot is passed to OnScrewLost; only without one is it destroyed here.
void ScrewForJam::landNowhere(plat::Transform* s) {
  plat::Log::warning("ScrewForJam '", name(), "': its hole went away during the flight; the screw is removed");
  reservedHole.reset();
  canUnscrewByClick = false;
  if (ContainersManager* cm = ContainersManager::instance.get()) cm->OnScrewLost(s);
  else gameObject().runtime().destroy(&s->gameObject());
}

// The spot is held by a Ref so that the routine can notice, after each wait, that it was destroyed
// in the meantime.
plat::Routine ScrewForJam::MoveScrewToReservedHole(plat::Ref<plat::Transform> screwTransform) {
  if (!screwTransform) co_return;
  const plat::Vec3 start = screwTransform->position();
  if (!reservedHole) {
    plat::Log::error("🚨 reservedHole is NULL for screw: ", name());
    alreadyUnscrewed = false;
    canUnscrewByClick = true;
    co_return;
  }
  // Fixed in world space at take-off. If the hole moves during the flight, the local position
  // written after parenting still puts the spot in its place.
  const plat::Vec3 goal = reservedHole->transformPoint(finalLocalPositionInHole);
  float elapsed = 0;
  // The number of passes depends on the frame time: one long frame of 0.2 s ends the loop after
  // its first pass, and the exact goal is set below.
  while (elapsed < kFlightSeconds) {
    if (!screwTransform) co_return;
    if (!holeStillThere()) {
      landNowhere(screwTransform.get());
      co_return;
    }
    const float u = elapsed / kFlightSeconds;
    // Eases in and out: u = 0.25 gives 0.0625 * 2.5 = 0.156, and u = 0.5 gives 0.5, where the sine
    // is 1 and the arc adds its full height. At both ends the sine is zero, so the arc meets start
    // and goal.
    const float s = plat::mathf::clamp01(u * u * (3 - 2 * u));
    screwTransform->setPosition(start + (goal - start) * s +
                                plat::Vec3(0, kArcHeight * std::sin(plat::mathf::kPI * s), 0));
    elapsed += plat::Time::deltaTime();
    co_await plat::nextFrame();
  }
  // Tested again because spot or hole may have gone during the last wait of the loop.
  if (!screwTransform) co_return;
  if (!holeStillThere()) {
    landNowhere(screwTransform.get());
    co_return;
  }
  screwTransform->setPosition(goal);
  // The parent comes before the local position and angles, since those are measured from the hole.
  screwTransform->setParent(reservedHole.get(), true);
  // Otherwise the spot keeps the world scale it had in flight; in colour rush it takes on the
  // scale of the hole.
  if (colourRush()) screwTransform->setLocalScale(plat::Vec3(1, 1, 1));
  screwTransform->setLocalPosition(finalLocalPositionInHole);
  screwTransform->setLocalEulerAngles(finalLocalRotationInHole);
  ScrewIn();
}

// ---- seating ---------------------------------------------------------------

void ScrewForJam::ScrewIn() {
  // Cleared again at both exits of WaitAndCallScrewedIn; if it stayed set, each later tap would
  // end as blocked.
  isAnimating = true;
  if (auto* s = Vantorel::SoundsManagerForTemplate::instance.get()) s->PlaySound_VuvudUze_ScrewIn();
  playClip(screwInAnimName);
  startRoutine(WaitAndCallScrewedIn(kScrewInSeconds));
}

plat::Routine ScrewForJam::WaitAndCallScrewedIn(float delay) {
  // Notes which landing this wait belongs to. If the screw sits in buffer hole A and is given
  // container hole B during the wait, the completion for A is dropped, and the landing in B starts
  // a wait of its own.
  const plat::Ref<plat::Transform> seatedHole = reservedHole;
  co_await plat::wait(delay);
  // A container claimed this buffered screw meanwhile (a new hole is reserved for it): nothing to seat.
  if (reservedHole != seatedHole) {
    isAnimating = false;
    co_return;
  }
  OnScrewedIn();
  canUnscrewByClick = false;
  isAnimating = false;
  if (ContainersManager* cm = ContainersManager::instance.get()) cm->ShowTutorialForNextContainer();
}

// Two managers take part: own is found below the screw's showcase parent and makes the full check,
// while cm is the shared instance that lists the docked containers. The row gets the screw before
// the full check, so that the check can take it into account.
void ScrewForJam::OnScrewedIn() {
  ContainerHolesHolder* row = getComponentInParent<ContainerHolesHolder>();
  ContainersManager* own = showcaseParent ? showcaseParent->getComponentInChildren<ContainersManager>() : nullptr;
  if (row) row->AddScrew(&transform());
  else plat::Log::warning("ScrewForJam: Missing ContainerHolesHolder during OnScrewedIn.");
  if (own) own->CheckIfContainerIsFull(&transform());
  else plat::Log::warning("ScrewForJam: Missing ContainersManager during OnScrewedIn.");

  // isUnscrew marks a screw already claimed by a container; without this test it could be given a
  // second hole.
  if (!isBufferRow(row) || isUnscrew) return;
  ContainersManager* cm = ContainersManager::instance.get();
  if (!cm) return;
  bool docked = false;
  for (const auto& c : cm->movedContainers) {
    if (!c) continue;
    auto* colour = c->getComponent<Vantorel::ColorManager>();
    // A colouring component on the container takes precedence over the container's own colour
    // value.
    const plat::Color containerColour = colour ? colour->GetColor() : c->GetContainerColor();
    if (containerColour == _thisColor) {
      docked = true;
      break;
    }
  }
  if (!docked) return;  // the manager pulls this screw when a container of its colour docks
  ContainersManager* reserver = own ? own : cm;
  // When no hole comes back, the screw stays in the buffer with isUnscrew still false, so a later
  // claim can take it.
  if (plat::Transform* hole = reserver->ReserveNextEmptyHoleByColor(_thisColor, false)) {
    isUnscrew = true;
    // Stopped before the new move begins, because two movers would both set the spot's position.
    StopOtherMovement();
    UnscrewFromNonColoredHole(hole);
  }
}

// The old hole is released while reservedHole still names it, and only then is the new one stored.
// isUnscrewNon lets a screw make this move once.
void ScrewForJam::UnscrewFromNonColoredHole(plat::Transform* newReservedHole) {
  if (isUnscrewNon) return;
  if (ContainerHolesHolder* row = getComponentInParent<ContainerHolesHolder>()) row->UnReserveHole(reservedHole.get());
  reservedHole = newReservedHole;
  if (!reservedHole) return;
  isUnscrewNon = true;
  Unscrew();
}

void ScrewForJam::StopOtherMovement() {
  plat::Transform* s = spot();
  if (BoosterManager* bm = BoosterManager::instance.get(); bm && s) bm->StopScrewMove(&s->gameObject());
}

void ScrewForJam::ResetCall() {
  // A screw outside the buffer row, or one already claimed, is left alone.
  if (!isBufferRow(getComponentInParent<ContainerHolesHolder>()) || isUnscrew) return;
  isUnscrew = true;
  ContainersManager* cm = ContainersManager::instance.get();
  if (!cm) {
    plat::Log::error("ScrewForJam '", name(), "': no container manager to take it out of the buffer");
    return;
  }
  if (plat::Transform* hole = cm->ReserveNextEmptyHoleByColor(_thisColor, false)) UnscrewFromNonColoredHole(hole);
}

// ---- moves without a tap ---------------------------------------------------

void ScrewForJam::AutoUnScrew() {
  // Follows the tap's path without the theme, tutorial and head-position tests; the probe again
  // comes before the flag is read.
  if (rayCastDetection) rayCastDetection->CheckRayCast();
  Vantorel::LevelManager* lm = Vantorel::LevelManager::instance.get();
  if (popupShowing() || (lm && showing(lm->ratingPopup))) return;
  if (!canUnscrewByClick || isAnimating) {
    Blockscrew();
    return;
  }
  canUnscrewByClick = false;
  // A hole already set by the caller is used as it stands, and a reservation is made only without
  // one.
  if (!reservedHole) {
    if (ContainersManager* cm = ContainersManager::instance.get())
      reservedHole = cm->ReserveNextEmptyHoleByColor(_thisColor, false);
    else
      plat::Log::error("ScrewForJam '", name(), "': no container manager to reserve a hole");
  }
  if (reservedHole) {
    playScrewOutSound();
    Unscrew();
  } else {
    // Nothing was free, so both flags go back and the next call can try again.
    alreadyUnscrewed = false;
    canUnscrewByClick = true;
  }
}

// Takes the caller's hole without reserving one. Unlike AutoUnScrew, it goes ahead even when the
// head is covered or an animation runs.
void ScrewForJam::AutoFill(plat::Transform* hole) {
  if (rayCastDetection) rayCastDetection->CheckRayCast();
  // Left set, this guard would make Unscrew return at once in colour rush.
  alreadyUnscrewed = false;
  Vantorel::LevelManager* lm = Vantorel::LevelManager::instance.get();
  if (popupShowing() || (lm && showing(lm->ratingPopup))) return;
  canUnscrewByClick = false;
  if (!hole) {
    canUnscrewByClick = true;
    return;
  }
  reservedHole = hole;
  playScrewOutSound();
  Unscrew();
}
