/*
 * Keeps a target progress value and lets the displayed fill follow it frame by frame. The public
 * setters all end in SetProgress, which clamps the value and raises the events, while update only
 * moves the image towards the stored value. Listeners therefore hear of a change before the eased
 * fill has got there.
 */
#include "framework/ProgressBar.h"

#include "framework/CollectedStacksCounter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"
#include "stacks/CheckNeighbours.h"

namespace Vantorel {

void ProgressBar::registerOps(plat::OpTable<ProgressBar>& t) {
  t.add("SetProgress", &ProgressBar::SetProgress);
  t.add("SetProgressOfCollectedStacksCount", &ProgressBar::SetProgressOfCollectedStacksCount);
  t.add("IncreaseProgressBar", &ProgressBar::IncreaseProgressBar);
  t.add("CheckProgress", &ProgressBar::CheckProgress);
  t.add("SetVisibility", &ProgressBar::SetVisibility);
}

float ProgressBar::Fraction(int count, int goal) {
  if (goal <= 0) return 1;
  // The casts keep the division from truncating: 3 of 4 gives 0.75, not 0.
  return static_cast<float>(count) / static_cast<float>(goal);
}

void ProgressBar::SetProgress(float v) {
  if (!canChangeProgress) return;
  if (v > 0) SetVisibility(true);
  // Clamping first lets the two tests below catch overshoot: 0.9 + 0.3 is stored as 1 and raises
  // OnFullProgress.
  currentProgress = plat::mathf::clamp01(v);
  OnProgressChanged.invoke();
  if (currentProgress >= 1) OnFullProgress.invoke();
  if (currentProgress <= 0) OnZeroProgress.invoke();
}

void ProgressBar::SetProgressOfCollectedStacksCount(CollectedStacksCounter* counter) {
  if (!counter) return;
  SetProgress(Fraction(counter->GetCurrentlyCollected(), counter->GetCurrentlyNeededToCollect()));
}

void ProgressBar::IncreaseProgressBar(float value) { SetProgress(currentProgress + value); }

void ProgressBar::CheckProgress() {
  if (!gridToCheck) return;
  SetProgress(Fraction(static_cast<int>(gridToCheck->transform().childCount()), gridToCheck->countOfStacksNeededToMatch));
}

void ProgressBar::SetVisibility(bool isEnabled) {
  for (plat::Image* img : gameObject().getComponentsInChildren<plat::Image>(true)) img->setEnabled(isEnabled);
}

void ProgressBar::update() {
  if (!progressBar) return;
  float fill = progressBar->fillAmount();
  // At 0.02 s per frame and speed 10 the fill covers a fifth of the remaining gap; the clamp stops
  // a long frame from overshooting the target.
  fill = isInstantlyUpdating ? currentProgress
                             : fill + (currentProgress - fill) * plat::mathf::clamp01(plat::Time::deltaTime() * updateSpeed);
  progressBar->setFillAmount(fill);
  if (isUsingDynamicColorIndicator && canChangeProgress)
    progressBar->setColor(dynamicColorIndicator.evaluate(progressBar->fillAmount()));
}

}  // namespace Vantorel
