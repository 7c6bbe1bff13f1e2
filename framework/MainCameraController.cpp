/*
 * Moves the camera rig by reparenting it under camera holders and derives the focused template
 * from where the rig then sits, so no separate record of the focus is kept. Both focusing methods
 * that take a transform reparent first and then run focusSteps, which looks up the new template
 * and brings hands, choosers, queues and labels in line with it. Cam and its two holder methods
 * only place the rig and run none of those steps.
 */
#include "framework/MainCameraController.h"

#include <limits>

#include "framework/FocusableObject.h"
#include "framework/MoneyChooserUI.h"
#include "framework/RewriteCollectedStacksCounter.h"
#include "framework/ShowcaseParent.h"
#include "framework/TutorialHandManager.h"
#include "framework/TutorialMovement.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "stacks/CheckNeighboursQueue.h"

namespace Vantorel {

namespace {
// Whether a component belongs to a template named otherwise than `focused` (no focused template: any).
bool ofOtherTemplate(const plat::Component& c, const ShowcaseParent* focused) {
  // A component outside any template gives false, so the callers leave it as it is.
  ShowcaseParent* own = ShowcaseParent::Find(c);
  return own && (!focused || own->name() != focused->name());
}
}  // namespace

void MainCameraController::registerOps(plat::OpTable<MainCameraController>& t) {
  t.add("Cam", &MainCameraController::Cam);
  t.add("Oncam1", &MainCameraController::Oncam1);
  t.add("Oncam2", &MainCameraController::Oncam2);
  t.add("FocusOnOGameByIndexOfObject", &MainCameraController::FocusOnOGameByIndexOfObject);
  t.add("FocusOnObject", &MainCameraController::FocusOnObject);
  t.add("Focus", &MainCameraController::Focus);
  t.add("SwitchCameraPerspective", &MainCameraController::SwitchCameraPerspective);
  t.add("SetInputListener", &MainCameraController::SetInputListener);
  t.add("switch_cam", &MainCameraController::switch_cam);
}

void MainCameraController::start() {
  plat::Runtime& rt = gameObject().runtime();
  if (auto* tm = rt.findObjectOfType<TutorialMovement>(true)) tutorialMovement = &tm->gameObject();
  mainCam = getComponent<plat::Camera>();
  if (!mainCam) mainCam = getComponentInChildren<plat::Camera>(true);
  // This focus is the first placement only: Cam runs kCamDelay later and moves the rig to holder 0
  // or 1 if that holder is set.
  FocusOnOGameByIndexOfObject(transformOfObject.get());
  if (gameSelectPanel) gameSelectPanel->setActive(false);
  if (blockClick) blockClick->setActive(false);
  invoke("Cam", kCamDelay);
}

void MainCameraController::Cam() {
  // Without a goal rewriter in the level there is no camera position to read: holder 0.
  RewriteCollectedStacksCounter* goal = RewriteCollectedStacksCounter::instance.get();
  if (goal && goal->CamPos != 0) Oncam2(nullptr);
  else Oncam1(nullptr);
}

void MainCameraController::toHolder(size_t index) {
  // An index past the list and an empty entry both end as null; the rig then stays where it is and
  // the error is logged.
  plat::Transform* holder = index < gamesCamHolders.size() ? gamesCamHolders[index].get() : nullptr;
  if (!holder) {
    plat::Log::error("MainCameraController: no camera holder ", index, " (", gamesCamHolders.size(), " set)");
    return;
  }
  transform().setParent(holder, false);
  // Clearing the local pose after the reparenting puts the rig exactly on the holder; the focusing
  // methods set no pose of their own.
  transform().setLocalPosition(plat::Vec3::zero());
  transform().setLocalRotation(plat::Quat::identity());
}

void MainCameraController::Oncam1(plat::Transform*) { toHolder(0); }
void MainCameraController::Oncam2(plat::Transform*) { toHolder(1); }

void MainCameraController::FocusOnOGameByIndexOfObject(plat::Transform* target) {
  if (!target) return;
  // The order of gamesCamHolders must follow the order of the templates under their parent: the
  // third child has index 2 and takes gamesCamHolders[2].
  const int index = target->siblingIndex();
  plat::Transform* holder =
      index >= 0 && static_cast<size_t>(index) < gamesCamHolders.size() ? gamesCamHolders[index].get() : nullptr;
  if (!holder) {
    plat::Log::error("MainCameraController: no camera holder ", index, " for '", target->name(), "' (",
                     gamesCamHolders.size(), " set)");
    return;
  }
  transform().setParent(holder, true);
  focusSteps();
}

void MainCameraController::FocusOnObject(plat::Transform* camHolder) {
  if (!camHolder) return;
  transform().setParent(camHolder, true);
  focusSteps();
}

void MainCameraController::Focus() {
  const plat::Vec3 here = transform().position();
  FocusableObject* nearest = nullptr;
  // Starting at infinity lets the first object found become the nearest so far; with none found,
  // the rig and the focus stay unchanged.
  float best = std::numeric_limits<float>::infinity();
  for (FocusableObject* f : gameObject().runtime().findObjectsOfType<FocusableObject>()) {
    const float d = plat::Vec3::distance(f->transform().position(), here);
    if (d <= best) {
      best = d;
      nearest = f;
    }
  }
  if (nearest) FocusOnObject(nearest->GetCurrentCamHolder());
}

ShowcaseParent* MainCameraController::FocusedTemplate() const { return ShowcaseParent::Find(*this); }

bool MainCameraController::IsFocusingOnTemplate(const ShowcaseParent* templateToCheck) const {
  ShowcaseParent* own = FocusedTemplate();
  // A rig outside any template, or a null argument, gives false.
  return own && templateToCheck && own->name() == templateToCheck->name();
}

bool MainCameraController::IsFocused(const ShowcaseParent* templateToCheck) {
  MainCameraController* rig = Instance.get();
  return !rig || rig->IsFocusingOnTemplate(templateToCheck);
}

void MainCameraController::SwitchCameraPerspective() {
  isView2D = !isView2D;
  if (mainCam) mainCam->setOrthographic(isView2D);
}

void MainCameraController::focusSteps() {
  plat::Runtime& rt = gameObject().runtime();
  elapsedTime = 0;
  isFocusingOnObject = true;
  ShowcaseParent* focused = FocusedTemplate();
  // The steps after the hands go through this Ref, because hiding and activating objects may run
  // other code; a template destroyed by then is treated as no focus.
  plat::Ref<ShowcaseParent> focusedRef(focused);
  if (focused) {
    for (TutorialHandManager* hand : rt.findObjectsOfType<TutorialHandManager>())
      if (ofOtherTemplate(*hand, focused)) hand->HideTutorial(false);
    if (focusedRef) focusedRef->gameObject().setActive(true);
  }
  // Without a focused template, the choosers found inside any template are hidden, whereas the
  // hands above are left alone in that case.
  for (MoneyChooserUI* chooser : rt.findObjectsOfType<MoneyChooserUI>())
    if (ofOtherTemplate(*chooser, focusedRef.get())) chooser->gameObject().setActive(false);
  if (focusedRef)
    if (auto* own = focusedRef->getComponentInChildren<MoneyChooserUI>(true)) own->gameObject().setActive(true);
  // Templates are compared by identity here, not by name, so another template of the same name is
  // deactivated too; with no focus, each one found is.
  if (isDeactivatingNonFocusedTemplates)
    for (ShowcaseParent* other : rt.findObjectsOfType<ShowcaseParent>())
      if (other != focusedRef.get()) other->gameObject().setActive(false);
  // Also by identity: with no focus both sides are null only for queues outside any template, so
  // just those are enabled.
  for (CheckNeighboursQueue* queue : rt.findObjectsOfType<CheckNeighboursQueue>(true))
    queue->setEnabled(ShowcaseParent::Find(*queue) == focusedRef.get());
  // The labels are written only as a pair; if either is missing, neither changes.
  if (!templateCountText || !templateNameText) return;
  if (!focusedRef) {
    templateNameText->setText("Tutorial");
    templateCountText->setText("");
    return;
  }
  // The total counts every child of the parent: the third of five children shows "3/5". A template
  // without a parent gets an empty name and a total of 1.
  plat::Transform* group = focusedRef->transform().parent();
  const size_t count = group ? group->childCount() : 1;
  templateNameText->setText(group ? group->name() : std::string());
  templateCountText->setText(std::to_string(focusedRef->transform().siblingIndex() + 1) + "/" +
                             std::to_string(count));
}

}  // namespace Vantorel
