#pragma once
// TutorialHandler: the jam level's tutorial overlay. While a step shows,
// isTutorialActive is set and screw taps accept only currentScrew. Steps that
// arrive while one shows wait in a queue; HideHand ends the current step and
// runs the next. Steps: the intro page, the colour-rush container choice, the
// screw step (the model turns until the screw shows, one revolution at most),
// the turning help, one hint per booster button and the slot-unlock hint.
#include <deque>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/tween/Tween.h"

namespace plat {
class Camera;
class Text;
}
namespace Vantorel {
class DragRotate;
}

class TutorialHandler : public plat::Behaviour {
  PLAT_COMPONENT(TutorialHandler, plat::Behaviour)

 public:
  using Action = std::function<void()>;

  static inline plat::Ref<TutorialHandler> Instance;  ///< the level scene's tutorial overlay
  bool isTutorialActive = false;                      ///< a tutorial step is showing
  plat::Ref<plat::GameObject> mainObject;             ///< overlay root
  plat::Ref<plat::GameObject> introPage;              ///< intro page (its button closes it)
  plat::Ref<plat::GameObject> hand;                   ///< pointing hand
  plat::Ref<plat::GameObject> messageBox;             ///< message box
  plat::Ref<plat::Text> messageText;                  ///< message text (rich text)
  plat::Ref<plat::GameObject> messageBoxPos2;         ///< where the message box stands during booster hints
  plat::Ref<plat::GameObject> rotactionMessage;       ///< help about turning the model
  plat::Ref<Vantorel::DragRotate> dr;                 ///< model rotation of the current screw
  plat::Ref<plat::GameObject> hideArea;               ///< dimmed area over the screen
  plat::Ref<plat::GameObject> holeContainers;         ///< highlight over the container holes
  plat::Ref<plat::GameObject> moveHole;               ///< clear circle that follows the hand
  plat::Ref<plat::GameObject> nonColorHoles;          ///< highlight over the buffer holes
  plat::Ref<plat::GameObject> containerPoint;         ///< where the hand points in colour rush
  std::deque<Action> tutorialQueue;                   ///< waiting steps, oldest first
  plat::Ref<plat::Transform> currentScrew;            ///< the only screw tappable during a screw step
  plat::Vec2 messageBoxPos;                           ///< message box position on the first frame
  Action currentAction;                               ///< what closing the intro runs
  int screwCount = 0;                                 ///< screw steps shown so far
  int powerUpIndex = 0;                               ///< next booster hint to show
  bool itShowUnlock = false;                          ///< not read

  static constexpr float kHandDrop = 55;              ///< the hand stands this far below its target
  static constexpr float kTurnSpeed = 50;             ///< degrees per second the model turns to show a screw
  static constexpr float kMaxTurn = 360;              ///< the turning gives up after one revolution

  void awake() override { Instance = this; }
  void start() override;

  void ActiveIntro(Action callBack);          ///< starts a first level: the intro page, or its action at once
  void CloseIntro();                          ///< intro page button
  void ShowToSelectCases();                   ///< colour rush: points at the container to drive
  void HideCasesTutorial();                   ///< ends the colour-rush step (first drive)
  void ShowHandOnScrew(plat::Transform* screw);  ///< a screw step: only this screw may be tapped
  void ShowRotactionHelp();                   ///< shows the turning help
  void CloseRotactionHelp();                  ///< its button: hides it, stores it as seen, runs the next queued step
  void ShowPowerUpsTutorial();                ///< queues the next booster hint while the first level is taught
  void ShowPowerUpHelp(int index);            ///< queues the hint for booster button index
  void ShowPowerUp(const std::string& message, int index);  ///< shows a booster hint: only that button usable
  void ShowUnlockConatiner();                 ///< the slot-unlock hint
  /// The hint text for booster button index in the current mode.
  static std::string PowerUpHintText(int index, bool colourRush);
  void HideHand();                            ///< ends the current step and runs the next queued one
  void EnqueueTutorial(Action action);        ///< runs now, or queues while a step shows
  void ShowMessage(const std::string& text);  ///< message box on with the text
  void HideMessageBox();
  void ShowBgArea();                          ///< dimmed area on
  void HiedeBgArea();                         ///< dimmed area off
  void HideContainerHole();                   ///< container-hole highlight off
  void ShowNonColorHoles();                   ///< buffer-hole highlight on
  void ShowContainerHole();                   ///< container-hole highlight off (kept as bound)
  void HideNonColorHoles();                   ///< buffer-hole highlight on (kept as bound)
  void ShowHelp();                            ///< overlay root on
  void HideHelp();                            ///< overlay root off
  void ShowHandTap(const plat::Ref<plat::GameObject>& uiTarget);  ///< hand below an interface target, circle on it
  void ShowHandTap(plat::Transform* target3D);  ///< the same at a world object's screen point
  void AnimateHand();                         ///< the hand's endless pulse
  /// Text in a rich-text colour tag.
  static std::string Highlight(const std::string& text, const std::string& hexColor);
  /// Turns the model about world up until the screw shows (one revolution at most), then points at it.
  plat::Routine RotateToShowScrew(plat::Ref<plat::Transform> screw, plat::Ref<Vantorel::DragRotate> rotator);
  /// The screw is in the camera's view and a ray through its screen point meets it (or a child) first.
  static bool IsVisibleToCamera(const plat::Camera* cam, const plat::Transform* screw);

  static void registerOps(plat::OpTable<TutorialHandler>& t);

 private:
  void pointAt(const plat::Vec3& handPos, const plat::Vec3& holePos);
  void stopHandTweens();
  void runNextQueued();  // takes the oldest waiting step and runs it
  static plat::Camera* camera();
  plat::Tween handMove_, holeMove_, handPulse_;
  plat::RoutineHandle turn_;
};
