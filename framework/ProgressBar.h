#pragma once
// ProgressBar: an image fill that eases towards a progress value 0..1,
// coloured from a gradient, raising events on every progress change.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Gradient.h"

namespace plat {
class Image;
}

namespace Vantorel {

class CheckNeighbours;
class CollectedStacksCounter;

class ProgressBar : public plat::Behaviour {
  PLAT_COMPONENT(ProgressBar, plat::Behaviour)

 public:
  bool isInstantlyUpdating = false;        ///< the fill follows the progress at once
  float updateSpeed = 10;                  ///< easing rate
  plat::Ref<CheckNeighbours> gridToCheck;  ///< cell whose stack height is shown, or none
  bool canChangeProgress = true;           ///< false freezes the progress value and the colour
  plat::Ref<plat::Image> progressBar;      ///< the filled image
  float currentProgress = 0;               ///< target value of the fill, 0..1
  bool isUsingDynamicColorIndicator = true;
  plat::Gradient dynamicColorIndicator;    ///< colour over the fill amount 0..1
  plat::Event<> OnZeroProgress, OnFullProgress, OnProgressChanged;

  void start() override { SetProgress(currentProgress); }
  /// Fill := currentProgress at once, or eased by clamp01(frame time x updateSpeed); then, unless
  /// frozen or without the indicator, the colour := the gradient at the new fill.
  void update() override;
  /// Unless frozen: shows the bar's images when v > 0, progress := v clamped to 0..1, raises
  /// OnProgressChanged, then OnFullProgress at 1 or OnZeroProgress at 0.
  void SetProgress(float newProgressValue);
  /// SetProgress(collected / needed) of the counter, in floats; a goal of 0 counts as complete.
  void SetProgressOfCollectedStacksCount(CollectedStacksCounter* counter);
  void IncreaseProgressBar(float value);   ///< SetProgress(currentProgress + value)
  /// With gridToCheck: SetProgress(its child count / its run length); else nothing.
  void CheckProgress();
  void SetVisibility(bool isEnabled);      ///< enables or disables every image under the bar
  /// The fraction shown for a count of a goal (0 goal: 1, so an empty goal reads as met).
  static float Fraction(int count, int goal);
  static void registerOps(plat::OpTable<ProgressBar>& t);
};

}  // namespace Vantorel
