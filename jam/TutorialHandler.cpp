/*
 * Runs the tutorial step by step: the intro, choosing a container, tapping screws, rotation help
 * and booster hints. A step switches on its parts of the overlay, in most cases with a message and
 * a hand that glides to the target, and sets isTutorialActive, which ScrewForJam reads to refuse
 * other screws. Booster hints that arrive during a step wait in tutorialQueue until HideHand or
 * CloseRotactionHelp ends it. The flag has to be cleared before the queue runs, because the next
 * step sets it again.
 */
#include "jam/TutorialHandler.h"

#include <cmath>

#include "framework/DragRotate.h"
#include "framework/GameData.h"
#include "jam/ContainersManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/PauseManager.h"

using Vantorel::GameData;

namespace {

PauseManager* display() { return PauseManager::instance.get(); }

// Zero without a display, in which case ShowPowerUpsTutorial has no hint to give.
int boosterButtonCount() {
  PauseManager* d = display();
  return d ? static_cast<int>(d->powerUps.size()) : 0;
}

bool colourRushMode() { return GameData::Theme() == 2; }

}  // namespace

void TutorialHandler::registerOps(plat::OpTable<TutorialHandler>& t) {
  t.add("CloseIntro", &TutorialHandler::CloseIntro);
  t.add("CloseRotactionHelp", &TutorialHandler::CloseRotactionHelp);
  t.add("HideHand", &TutorialHandler::HideHand);
  t.add("HideMessageBox", &TutorialHandler::HideMessageBox);
  t.add("ShowBgArea", &TutorialHandler::ShowBgArea);
  t.add("HiedeBgArea", &TutorialHandler::HiedeBgArea);
  t.add("HideContainerHole", &TutorialHandler::HideContainerHole);
  t.add("ShowNonColorHoles", &TutorialHandler::ShowNonColorHoles);
  t.add("ShowContainerHole", &TutorialHandler::ShowContainerHole);
  t.add("HideNonColorHoles", &TutorialHandler::HideNonColorHoles);
  t.add("ShowHelp", &TutorialHandler::ShowHelp);
  t.add("HideHelp", &TutorialHandler::HideHelp);
  t.add("ShowUnlockConatiner", &TutorialHandler::ShowUnlockConatiner);
  t.add("HideCasesTutorial", &TutorialHandler::HideCasesTutorial);
}

void TutorialHandler::start() {
  if (messageBox) {
    const plat::Vec3 p = messageBox->transform().position();
    messageBoxPos = plat::Vec2(p.x, p.y);
  }
}

plat::Camera* TutorialHandler::camera() { return plat::Camera::main(); }

void TutorialHandler::ActiveIntro(Action callBack) {
  if (PauseManager* d = display()) d->DisablePowerUps();
  isTutorialActive = true;
  // Without a new callback the earlier one stays and is what CloseIntro will run.
  if (callBack) currentAction = std::move(callBack);
  // An intro seen before is closed at once, so its follow-up step still runs without the page
  // being shown.
  if (Vantorel::GameData::InIntroShown()) CloseIntro();
  else plat::setActive(introPage, true);
}

void TutorialHandler::CloseIntro() {
  plat::setActive(introPage, false);
  isTutorialActive = false;
  // The action may start the next step, which sets the flag again.
  if (currentAction) {
    // A copy is called, so the action may replace currentAction, for instance through ActiveIntro,
    // without destroying the function that is running.
    Action a = currentAction;
    a();
  } else {
    ShowToSelectCases();
  }
  GameData::IntroComplete();
}

void TutorialHandler::ShowToSelectCases() {
  isTutorialActive = true;
  ShowBgArea();
  ShowMessage("Select Container to move");
  if (containerPoint) ShowHandTap(containerPoint);
}

void TutorialHandler::HideCasesTutorial() {
  isTutorialActive = false;
  HiedeBgArea();
  HideMessageBox();
  HideContainerHole();
  // Has to come last: HideHand may start the next queued step, and hiding parts after it would
  // take away what that step has just shown.
  HideHand();
}

void TutorialHandler::ShowHandOnScrew(plat::Transform* screw) {
  currentScrew = screw;
  ++screwCount;
  plat::setActive(hideArea, true);
  plat::setActive(holeContainers, true);
  plat::setActive(mainObject, true);
  // The hand and moveHole stay hidden while the model turns; pointAt shows them once
  // RotateToShowScrew is done.
  plat::setActive(hand, false);
  plat::setActive(moveHole, false);
  dr = screw ? screw->gameObject().getComponentInParent<Vantorel::DragRotate>() : nullptr;
  isTutorialActive = true;
  if (hand) hand->transform().setLocalScale(plat::Vec3::one());
  // A turn still running for the previous screw is stopped, otherwise two routines would rotate at
  // the same time.
  if (turn_) stopRoutine(turn_);
  if (screw) turn_ = startRoutine(RotateToShowScrew(screw, dr));
  // The count goes up with each call, even for the same screw: the first two calls ask for a tap,
  // and from the third on the step explains the uncoloured holes.
  if (screwCount > 2) {
    ShowMessage("Different colored screws are stored here.");
    HideContainerHole();
    ShowNonColorHoles();
  } else {
    ShowMessage("Tap to unscrew");
  }
}

plat::Routine TutorialHandler::RotateToShowScrew(plat::Ref<plat::Transform> screw,
                                                 plat::Ref<Vantorel::DragRotate> rotator) {
  // The turn stops after one revolution, and without a model rotation there is
  // no turn: a screw no angle shows is pointed at where it is, so the step
  // never locks the level.
  float turned = 0;
  bool visible = screw && IsVisibleToCamera(camera(), screw.get());
  while (screw && rotator && !visible && turned < kMaxTurn) {
    // The last step is cut to what remains, so the turn ends exactly at its limit: with 10 degrees
    // left, a step of 15 becomes 10.
    const float step = std::min(kTurnSpeed * plat::Time::deltaTime(), kMaxTurn - turned);
    rotator->transform().rotate(plat::Vec3::up(), step, plat::Space::World);
    turned += step;
    co_await plat::nextFrame();
    // The screw may have been destroyed during the wait, so it is tested before its position is
    // read.
    visible = screw && IsVisibleToCamera(camera(), screw.get());
  }
  if (!screw) co_return;
  if (!visible && !rotator)
    plat::Log::warning("TutorialHandler: the tutorial screw is hidden and has no model rotation; pointing without turning");
  else if (!visible)
    plat::Log::warning("TutorialHandler: the tutorial screw stays hidden after a full turn");
  // The step may have ended or passed to another screw during the turn; the hand is then not sent
  // to the old one.
  if (currentScrew.get() == screw.get()) ShowHandTap(screw.get());
}

void TutorialHandler::ShowRotactionHelp() {
  if (AdController::instance) AdController::instance->HideBannerAd();
  isTutorialActive = true;
  plat::setActive(rotactionMessage, true);
}

void TutorialHandler::CloseRotactionHelp() {
  isTutorialActive = false;
  plat::setActive(rotactionMessage, false);
  GameData::RotateHelpComplete();
  // The banner hidden by ShowRotactionHelp returns only when no further tutorial is due.
  if (!GameData::CanShowTutorial() && AdController::instance)
    AdController::instance->ShowBannerAd(AdController::BannerPosition::Bottom);
  // A booster hint that came while the help showed follows it.
  runNextQueued();
}

std::string TutorialHandler::Highlight(const std::string& text, const std::string& hexColor) {
  return "<color=" + hexColor + ">" + text + "</color>";
}

// Index 2 names the Drill in classic mode and Fill Full in colour rush; an index outside the list
// gives the plain hammer text.
std::string TutorialHandler::PowerUpHintText(int index, bool colourRush) {
  static const char* const kClassic[] = {"Hammer", "Cleaner", "Drill", "Shuffle"};
  static const char* const kRush[] = {"Shuffle", "Drone", "Fill Full"};
  const char* name = nullptr;
  if (colourRush) {
    if (index >= 0 && index < 3) name = kRush[index];
  } else if (index >= 0 && index < 4) {
    name = kClassic[index];
  }
  if (!name) return "Use Hammer Power";
  return "Use " + Highlight(name, "#FFE261") + " PowerUp";
}

void TutorialHandler::ShowPowerUpsTutorial() {
  if (!GameData::CanShowTutorial()) return;
  // The last departure wins the level: no booster is left to teach on it.
  const ContainersManager* cm = ContainersManager::instance.get();
  if (cm && cm->movedContainers.empty() && !cm->HasNextContainerToMove()) return;
  if (powerUpIndex < boosterButtonCount()) {
    ShowPowerUpHelp(powerUpIndex);
    // Advanced when the hint is handed over, not when it appears, so the next call moves on to the
    // next button even if this hint is still waiting.
    ++powerUpIndex;
  }
}

void TutorialHandler::ShowPowerUpHelp(int index) {
  std::string text = PowerUpHintText(index, colourRushMode());
  // The hint may wait in the queue for a while. The Ref lets it do nothing if the handler is
  // destroyed first, and the text and index are captured by value.
  plat::Ref<TutorialHandler> self(this);
  EnqueueTutorial([self, text, index] {
    if (self) self->ShowPowerUp(text, index);
  });
}

void TutorialHandler::ShowPowerUp(const std::string& message, int index) {
  PauseManager* d = display();
  if (d) d->CloseallPopups();
  if (messageBox && messageBoxPos2) messageBox->transform().setPosition(messageBoxPos2->transform().position());
  if (d) d->ActivePowerUps(index);
  ShowBgArea();
  // ShowHandTap sets the active flag through pointAt. With no display, an index out of range or an
  // empty slot there is nothing to point at, so the flag is set directly and the hint still counts
  // as a running step.
  if (d && index >= 0 && index < static_cast<int>(d->powerUps.size()) && d->powerUps[static_cast<size_t>(index)])
    ShowHandTap(d->powerUps[static_cast<size_t>(index)]);
  else
    isTutorialActive = true;
  ShowMessage(message);
}

void TutorialHandler::ShowUnlockConatiner() {
  PauseManager* d = display();
  if (d) d->CloseallPopups();
  if (!GameData::CanShowTutorial()) return;
  ShowBgArea();
  if (d) d->ActiveBgOBject();
  // The first lock icon that shows: an unlocked slot's icon is hidden and offers nothing to tap.
  plat::Button* target = nullptr;
  if (d)
    for (const auto& b : d->backGroundButtons)
      if (b && b->gameObject().activeInHierarchy()) {
        target = b.get();
        break;
      }
  // Wrapping the object in a Ref selects the overload for interface elements; the one taking a
  // Transform would project the position through the camera.
  if (target) ShowHandTap(plat::Ref<plat::GameObject>(&target->gameObject()));
  else isTutorialActive = true;
  ShowMessage("Unlock container Space");
}

void TutorialHandler::stopHandTweens() {
  handMove_.kill();
  holeMove_.kill();
  handPulse_.kill();
}

void TutorialHandler::pointAt(const plat::Vec3& handPos, const plat::Vec3& holePos) {
  isTutorialActive = true;
  ShowHelp();
  plat::setActive(hand, true);
  plat::setActive(moveHole, true);
  // The old tweens are killed before new ones start, since two moves on one transform would pull
  // it to different places.
  stopHandTweens();
  if (hand) handMove_ = plat::Tweens::move(&hand->transform(), handPos, 0.5f);
  if (moveHole) holeMove_ = plat::Tweens::move(&moveHole->transform(), holePos, 0.5f);
  AnimateHand();
}

void TutorialHandler::ShowHandTap(const plat::Ref<plat::GameObject>& uiTarget) {
  if (!uiTarget) return;
  const plat::Vec3 p = uiTarget->transform().position();
  // The drop is in the overlay canvas's units: scaled by the hand's parent into screen pixels.
  const plat::Transform* parent = hand ? hand->transform().parent() : nullptr;
  // A drop of 100 under a parent scaled by 0.5 puts the hand 50 pixels below the target. Without a
  // parent the drop is used unscaled.
  const float scale = parent ? parent->lossyScale().y : 1.0f;
  pointAt(p - plat::Vec3(0, kHandDrop * scale, 0), p);
}

// For targets in the scene, which have to be projected to the screen first. Without a target or
// camera it returns before the flag is set.
void TutorialHandler::ShowHandTap(plat::Transform* target3D) {
  plat::Camera* cam = camera();
  if (!target3D || !cam) return;
  plat::Vec3 p = cam->worldToScreenPoint(target3D->position());
  // The projection leaves the depth in z; it is dropped so that the hand and moveHole stay in the
  // plane of the overlay.
  p.z = 0;
  pointAt(p, p);
}

void TutorialHandler::AnimateHand() {
  if (!hand) return;
  // Back to full size first, because a pulse killed halfway leaves the hand smaller. The new pulse
  // swings between 1 and 0.9 until stopHandTweens ends it.
  hand->transform().setLocalScale(plat::Vec3::one());
  handPulse_ = plat::Tweens::scale(&hand->transform(), 0.9f, 0.5f).delay(0.5f).loops(-1, plat::LoopType::Yoyo);
}

// Ends the present step and may start the next. Flag, tweens, turn and currentScrew are all
// cleared before runNextQueued, since clearing them later would undo what the next step sets up.
void TutorialHandler::HideHand() {
  if (hand) hand->transform().setLocalScale(plat::Vec3::one());
  plat::setActive(hand, false);
  plat::setActive(moveHole, false);
  plat::setActive(nonColorHoles, false);
  isTutorialActive = false;
  stopHandTweens();
  if (turn_) stopRoutine(turn_);
  turn_ = {};
  HiedeBgArea();
  HideMessageBox();
  currentScrew.reset();
  PauseManager* d = display();
  // True once each booster button has had its turn, or when there are none.
  if (d && powerUpIndex >= boosterButtonCount()) d->ActiveAllPowerUps();
  runNextQueued();
  if (d && !GameData::CanShowTutorial()) d->ActiveAllPowerUps();
}

void TutorialHandler::runNextQueued() {
  if (tutorialQueue.empty()) return;
  // Taken out of the queue before it runs, because the action may itself change the queue. Only
  // one step is started; the rest wait until that one ends.
  Action next = std::move(tutorialQueue.front());
  tutorialQueue.pop_front();
  if (next) next();
}

// With no step active the action runs at once and the queue is not touched; otherwise it joins the
// end.
void TutorialHandler::EnqueueTutorial(Action action) {
  if (isTutorialActive) tutorialQueue.push_back(std::move(action));
  else if (action) action();
}

void TutorialHandler::ShowMessage(const std::string& text) {
  // Every step shows its parts inside the overlay root; only the screw step turned it on before.
  ShowHelp();
  plat::setActive(messageBox, true);
  if (messageText) messageText->setText(text);
}

void TutorialHandler::HideMessageBox() { plat::setActive(messageBox, false); }
void TutorialHandler::ShowBgArea() {
  ShowHelp();
  plat::setActive(hideArea, true);
}
void TutorialHandler::HiedeBgArea() { plat::setActive(hideArea, false); }
void TutorialHandler::HideContainerHole() { plat::setActive(holeContainers, false); }
void TutorialHandler::ShowNonColorHoles() { plat::setActive(nonColorHoles, true); }
void TutorialHandler::ShowContainerHole() { plat::setActive(holeContainers, false); }
void TutorialHandler::HideNonColorHoles() { plat::setActive(nonColorHoles, true); }
void TutorialHandler::ShowHelp() { plat::setActive(mainObject, true); }
// Hides the root only: the flag and the queue stay as they are, so this does not end a step.
void TutorialHandler::HideHelp() { plat::setActive(mainObject, false); }

bool TutorialHandler::IsVisibleToCamera(const plat::Camera* cam, const plat::Transform* screw) {
  if (!cam || !screw) return false;
  const plat::Vec3 vp = cam->worldToViewportPoint(screw->position());
  // Viewport x and y run from 0 to 1 across the picture and z is the distance in front of the
  // camera. The z test is needed because a point behind the camera can still have x and y within
  // range.
  if (vp.z < 0 || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return false;
  const plat::Ray ray = cam->screenPointToRay(cam->worldToScreenPoint(screw->position()));
  plat::RaycastHit hit;
  // A ray that meets nothing counts as hidden, so a screw can be seen here only through a collider
  // that is switched on.
  if (!plat::Physics::raycast(ray, hit) || !hit.collider) return false;
  // The first collider on the ray has to belong to the screw; a block in front of it makes the
  // screw hidden.
  return hit.collider->transform().isChildOf(*screw);
}
