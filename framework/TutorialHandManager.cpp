/*
 * Moves a hand image over world targets and ends the tutorial once a watched condition changes.
 * onEnable picks the mode: a drag starts one routine that moves the hand and another that polls
 * conditions, while taps use a polling routine and lateUpdate places the hand. Both pollers
 * compare against the baseline taken by recordConditions. Reaching the end of a drag only raises
 * an event, so shuttling depends on a listener calling MoveBackAfterSeconds or
 * RestartMovementAfterSeconds. Completion goes through finish, which hides the holder and stops
 * the routines.
 */
#include "framework/TutorialHandManager.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace Vantorel {

void TutorialHandManager::registerOps(plat::OpTable<TutorialHandManager>& t) {
  t.add("HideTutorial", &TutorialHandManager::HideTutorial);
  t.add("MoveBackAfterSeconds", &TutorialHandManager::MoveBackAfterSeconds);
  t.add("SwitchTargets", &TutorialHandManager::SwitchTargets);
  t.add("RestartMovementAfterSeconds", &TutorialHandManager::RestartMovementAfterSeconds);
  t.add("TryToShowNextTarget", &TutorialHandManager::TryToShowNextTarget);
  t.add("TryToShowOnlyClickableTarget", &TutorialHandManager::TryToShowOnlyClickableTarget);
}

void TutorialHandManager::onEnable() {
  if (showTutorialOnlyOnce) canShowTutorial = false;
  // The hand and the camera must be set before the first MoveToCanvasPosition below, which does
  // nothing without them.
  tutorialRectTransform = getComponent<plat::RectTransform>();
  cam = plat::Camera::main();
  if (tutorialType == TutorialType::ClickOnAthenB) {
    // The index is not reset here, so enabling again resumes the row at the current target. After
    // the last tap it equals the list size, which leads into this branch.
    if (tempTargetToClickOnIndex < 0 || static_cast<size_t>(tempTargetToClickOnIndex) >= targetsToClickOn.size()) {
      // Nothing (more) to tap: the row is done.
      HideTutorial(true);
      return;
    }
    tempTargetToShow = targetsToClickOn[static_cast<size_t>(tempTargetToClickOnIndex)];
    TryToShowOnlyClickableTarget();
    if (tempTargetToShow) MoveToCanvasPosition(tempTargetToShow->position());
    startRoutine(tapConditionCheck());
    return;
  }
  startRoutine(dragRun(0));
  startRoutine(dragConditionCheck());
}

void TutorialHandManager::update() {
  if (!IsUserPressingAnyOfTheRequiredKeys()) return;
  // Stopping the routines ends both the movement and the condition checks. The false argument
  // hides the holder without marking the tutorial as completed.
  stopAllRoutines();
  HideTutorial(false);
}

void TutorialHandManager::lateUpdate() {
  // Placing the hand again each frame keeps it on the tap target while the target or the camera
  // moves. In drag mode dragRun does the placing instead.
  if (tutorialType == TutorialType::ClickOnAthenB && tempTargetToShow) MoveToCanvasPosition(tempTargetToShow->position());
}

bool TutorialHandManager::IsUserPressingAnyOfTheRequiredKeys() {
  using plat::KeyCode;
  for (KeyCode k : {KeyCode::A, KeyCode::W, KeyCode::S, KeyCode::D, KeyCode::UpArrow, KeyCode::DownArrow,
                    KeyCode::LeftArrow, KeyCode::RightArrow})
    if (plat::Input::getKeyDown(k)) return true;
  return false;
}

void TutorialHandManager::HideTutorial(bool isHidingBecauseCompleted) {
  if (isHidingBecauseCompleted) tutorialIsCompleted = true;
  if (tutorialHolder) tutorialHolder->setActive(false);
}

void TutorialHandManager::SwitchTargets() { std::swap(startTarget, endTarget); }

void TutorialHandManager::MoveBackAfterSeconds(float delay) {
  SwitchTargets();
  startRoutine(dragRun(delay));
}

void TutorialHandManager::RestartMovementAfterSeconds(float delay) { startRoutine(dragRun(delay)); }

// Projects the world point to the screen, then converts it into the parent rectangle's local
// space, since the hand is positioned inside that parent. The hand stays where it was if a needed
// part is missing or the conversion fails.
void TutorialHandManager::MoveToCanvasPosition(const plat::Vec3& worldPos) {
  plat::RectTransform* hand = tutorialRectTransform.get();
  plat::Camera* view = cam.get();
  plat::Transform* parent = transform().parent();
  plat::RectTransform* area = parent ? parent->gameObject().getComponent<plat::RectTransform>() : nullptr;
  if (!hand || !view || !area) return;
  const plat::Vec3 screen = view->worldToScreenPoint(worldPos);
  plat::Canvas* canvas = getComponentInParent<plat::Canvas>();
  plat::Camera* canvasCam = canvas && canvas->rootCanvas() ? canvas->rootCanvas()->eventCamera() : nullptr;
  plat::Vec2 local;
  if (plat::RectUtility::screenPointToLocalPointInRectangle(*area, plat::Vec2(screen.x, screen.y), canvasCam, local))
    hand->setAnchoredPosition(local);
}

// Performs one pass from start to end. The duration is fixed when the pass begins, but both target
// positions are read again each frame, so moving targets are followed. Swapping the targets during
// a pass changes its direction at once.
plat::Routine TutorialHandManager::dragRun(float delay) {
  co_await plat::wait(delay);
  if (!startTarget || !endTarget) {
    plat::Log::warning("TutorialHandManager: '", name(), "' has no drag targets");
    co_return;
  }
  const float length = plat::Vec3::distance(startTarget->position(), endTarget->position());
  // A distance of 20 at speed 10 takes 2 seconds, so after 0.5 seconds the hand is a quarter of
  // the way. A speed of zero or less gives 0, which skips the loop, avoids the division and puts
  // the hand straight on the end target.
  const float total = speed > 0 ? length / speed : 0;
  float elapsed = 0;
  while (elapsed < total) {
    elapsed += plat::Time::deltaTime();
    // Either target may have gone away since the last frame; the pass then ends without raising
    // the event.
    if (!startTarget || !endTarget) co_return;
    MoveToCanvasPosition(plat::Vec3::lerp(startTarget->position(), endTarget->position(),
                                          plat::mathf::clamp01(elapsed / total)));
    co_await plat::nextFrame();
  }
  // On the end target first, so a listener that swaps the targets starts the way back from here.
  if (endTarget) MoveToCanvasPosition(endTarget->position());
  OnReachedEndTarget.invoke();
}

// Takes a new baseline for both watch lists. Empty references are dropped first, so that each
// recorded value has the same index as its object and the reads below have an object to work on.
// Call it again after a list changes, or the indices no longer match.
void TutorialHandManager::recordConditions() {
  auto dropEmpty = [](auto& list) { std::erase_if(list, [](const auto& r) { return !r; }); };
  dropEmpty(conditionObjects);
  dropEmpty(conditionObjectsToCheckMovement);
  childCounts_.clear();
  for (auto& c : conditionObjects) childCounts_.push_back(c->childCount());
  positions_.clear();
  for (auto& m : conditionObjectsToCheckMovement) positions_.push_back(m->position());
}

// With a recorded count of 3 and childCountNeedToDecrease set, 2 fires while 3 and 4 do not. An
// object that has disappeared since the baseline does not fire.
bool TutorialHandManager::countFired(size_t i) const {
  const plat::Transform* c = conditionObjects[i].get();
  if (!c || i >= childCounts_.size()) return false;
  return childCountNeedToDecrease ? c->childCount() < childCounts_[i] : c->childCount() > childCounts_[i];
}

void TutorialHandManager::finish() {
  HideTutorial(true);
  stopAllRoutines();
}

// The first child count that fires completes the tutorial. Watched positions are recorded too but
// are not checked in this mode.
plat::Routine TutorialHandManager::dragConditionCheck() {
  recordConditions();
  while (true) {
    co_await plat::wait(kPollInterval);
    for (size_t i = 0; i < conditionObjects.size(); ++i)
      if (countFired(i)) {
        finish();
        co_return;
      }
  }
}

// Each poll moves the row on by at most one target: child counts are checked first, and positions
// only if no count fired.
plat::Routine TutorialHandManager::tapConditionCheck() {
  recordConditions();
  while (true) {
    co_await plat::wait(kPollInterval);
    bool fired = false;
    for (size_t i = 0; i < conditionObjects.size() && !fired; ++i)
      if (countFired(i)) {
        // A condition that fired is removed, so it cannot advance the row a second time.
        conditionObjects.erase(conditionObjects.begin() + static_cast<long>(i));
        fired = true;
      }
    for (size_t i = 0; i < conditionObjectsToCheckMovement.size() && !fired; ++i) {
      const plat::Transform* m = conditionObjectsToCheckMovement[i].get();
      // The limit applies to the squared distance, so a shift of roughly 0.00001 units already
      // counts as movement.
      if (m && i < positions_.size() && (m->position() - positions_[i]).sqrMagnitude() >= kMovedSqrDistance) {
        conditionObjectsToCheckMovement.erase(conditionObjectsToCheckMovement.begin() + static_cast<long>(i));
        fired = true;
      }
    }
    if (!fired) continue;
    // The erase above shifted the indices, so the baseline is rebuilt before the next poll.
    recordConditions();
    TryToShowNextTarget();
  }
}

// The index advances even past the last target, and that value makes a later onEnable treat the
// row as done.
void TutorialHandManager::TryToShowNextTarget() {
  ++tempTargetToClickOnIndex;
  if (tempTargetToClickOnIndex >= 0 && static_cast<size_t>(tempTargetToClickOnIndex) < targetsToClickOn.size()) {
    tempTargetToShow = targetsToClickOn[static_cast<size_t>(tempTargetToClickOnIndex)];
    if (tempTargetToShow) MoveToCanvasPosition(tempTargetToShow->position());
    TryToShowOnlyClickableTarget();
    return;
  }
  finish();
}

void TutorialHandManager::TryToShowOnlyClickableTarget() {
  if (!onlyShowTempClickableTargetObject) return;
  // Compares each entry with the current target, so one call both activates the new target and
  // deactivates the previous one. If the current target is empty, the remaining targets are all
  // deactivated.
  for (auto& target : targetsToClickOn)
    if (target) target->gameObject().setActive(target == tempTargetToShow);
}

}  // namespace Vantorel
