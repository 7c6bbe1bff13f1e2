#pragma once
// TutorialHandler: the jam level's tutorial overlay. While a step shows,
// isTutorialActive is set and screw taps accept only currentScrew. Steps that
// arrive while one shows wait in a queue; HideHand ends the current step and
// runs the next. This share holds the intro, the screw step, the turning help,
// the step queue and the overlay switches; the booster hints, the hand motion
// and the model turning that brings a screw into view come with the
// heads-up display.
#include <deque>
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class Camera;
class Text;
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
  plat::Ref<plat::GameObject> rotactionMessage;       ///< help about turning the model
  plat::Ref<plat::GameObject> hideArea;               ///< dimmed area over the screen
  plat::Ref<plat::GameObject> holeContainers;         ///< highlight over the container holes
  plat::Ref<plat::GameObject> moveHole;               ///< clear circle that follows the hand
  plat::Ref<plat::GameObject> nonColorHoles;          ///< highlight over the buffer holes
  std::deque<Action> tutorialQueue;                   ///< waiting steps, oldest first
  plat::Ref<plat::Transform> currentScrew;            ///< the only screw tappable during a screw step
  Action currentAction;                               ///< what closing the intro runs
  int screwCount = 0;                                 ///< screw steps shown so far
  int powerUpIndex = 0;                               ///< next booster hint to show

  void awake() override { Instance = this; }

  void ActiveIntro(Action callBack);          ///< starts a first level: the intro page, or its action at once
  void CloseIntro();                          ///< intro page button
  void ShowHandOnScrew(plat::Transform* screw);  ///< a screw step: only this screw may be tapped
  void ShowRotactionHelp();                   ///< shows the turning help
  void CloseRotactionHelp();                  ///< its button: hides it and stores it as seen
  void ShowPowerUpsTutorial() {}              ///< booster hints come with the heads-up display
  void HideHand();                            ///< ends the current step and runs the next queued one
  void EnqueueTutorial(Action action);        ///< runs now, or queues while a step shows
  void ShowMessage(const std::string& text);  ///< message box on with the text
  void HideMessageBox();
  void ShowBgArea();                          ///< dimmed area on
  void HiedeBgArea();                         ///< dimmed area off
  void HideContainerHole();                   ///< container-hole highlight off
  void ShowNonColorHoles();                   ///< buffer-hole highlight on
  /// The screw is in the camera's view and a ray through its screen point meets it (or a child) first.
  static bool IsVisibleToCamera(const plat::Camera* cam, const plat::Transform* screw);

  static void registerOps(plat::OpTable<TutorialHandler>& t);

 private:
  static void show(const plat::Ref<plat::GameObject>& g, bool on);
};
