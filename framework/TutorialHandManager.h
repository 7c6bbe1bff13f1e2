#pragma once
// TutorialHandManager: a hand image over the interface that shows a drag
// (shuttling from a start to an end target) or a row of taps (from one target
// to the next as the player does each). It hides itself when watched objects
// gain or lose children or move, when a movement key is pressed, or when the
// camera rig focuses another template.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace plat {
class Camera;
class RectTransform;
}  // namespace plat

namespace Vantorel {

class TutorialHandManager : public plat::Behaviour {
  PLAT_COMPONENT(TutorialHandManager, plat::Behaviour)

 public:
  enum class TutorialType : int32_t { MoveFromAtoB = 0, ClickOnAthenB = 1 };

  bool showTutorialOnlyOnce = true;
  plat::Ref<plat::GameObject> tutorialHolder;   ///< hidden by HideTutorial
  TutorialType tutorialType = TutorialType::MoveFromAtoB;
  plat::Ref<plat::Transform> startTarget, endTarget;
  plat::Event<> OnReachedEndTarget;             ///< a drag run reached the end target (the hand is there)
  float speed = 10;                             ///< drag speed, world units per second
  plat::Ref<plat::RectTransform> tutorialRectTransform;  ///< the hand, placed inside its parent rectangle
  plat::Ref<plat::Camera> cam;                  ///< projects targets to the screen
  std::vector<plat::Ref<plat::Transform>> conditionObjects;  ///< child counts watched
  bool childCountNeedToDecrease = false;        ///< a falling (true) or rising (false) count fires
  bool onlyShowTempClickableTargetObject = true;
  std::vector<plat::Ref<plat::Transform>> targetsToClickOn;
  int tempTargetToClickOnIndex = 0;
  plat::Ref<plat::Transform> tempTargetToShow;
  std::vector<plat::Ref<plat::Transform>> conditionObjectsToCheckMovement;  ///< positions watched
  bool canShowTutorial = true;                  ///< not read by any operation
  bool tutorialIsCompleted = false;

  static constexpr float kPollInterval = 0.2f;  ///< seconds between two condition checks
  static constexpr float kMovedSqrDistance = 9.9999994e-11f;

  void onEnable() override;
  void update() override;
  void lateUpdate() override;

  void HideTutorial(bool isHidingBecauseCompleted);  ///< hides the holder; marks completion when asked
  void MoveBackAfterSeconds(float delay);            ///< swaps the targets, then a drag run after delay
  void SwitchTargets();
  void RestartMovementAfterSeconds(float delay);     ///< a drag run after delay
  void TryToShowNextTarget();                        ///< the next tap target, or completion past the last
  void TryToShowOnlyClickableTarget();               ///< only the current tap target active (when asked)
  void MoveToCanvasPosition(const plat::Vec3& worldPos);  ///< the hand over a world point
  static bool IsUserPressingAnyOfTheRequiredKeys();  ///< A, W, S, D or an arrow pressed this frame
  static void registerOps(plat::OpTable<TutorialHandManager>& t);

 private:
  plat::Routine dragRun(float delay);
  plat::Routine dragConditionCheck();
  plat::Routine tapConditionCheck();
  void recordConditions();
  bool countFired(size_t i) const;
  void finish();
  std::vector<size_t> childCounts_;
  std::vector<plat::Vec3> positions_;
};

}  // namespace Vantorel
