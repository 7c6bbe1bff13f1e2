#pragma once
// MainCameraController: the camera rig of a scene of templates. The rig
// carries the main camera and sits under one of several camera holders; the
// template it sits in is the focused one. Focusing hides the tutorial hands
// and money choosers of the other templates, may deactivate them, and lets
// only the focused template's neighbour-check queue run. Templates are told
// apart by object name (two templates named alike count as one).
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace plat {
class Button;
class Camera;
class Text;
}  // namespace plat

namespace Vantorel {

class ShowcaseParent;

class MainCameraController : public plat::Behaviour {
  PLAT_COMPONENT(MainCameraController, plat::Behaviour)

 public:
  static inline plat::Ref<MainCameraController> Instance;  ///< the newest rig
  std::vector<plat::Ref<plat::Button>> focusButtons;       ///< not read by any operation
  bool isDeactivatingNonFocusedTemplates = false;
  float minCamSize = 8, maxCamSize = 12;                   ///< not read by any operation
  float movementSpeed = 10, movementSpeedFast = 15, tempSpeed = 10;  ///< not read by any operation
  plat::Ref<plat::Camera> mainCam;                         ///< the camera on the rig
  bool isFocusingOnObject = false;
  bool isView2D = true;                                    ///< the camera is orthographic
  float transitionDuration = 2;                            ///< not read by any operation
  float elapsedTime = 0;
  plat::Ref<plat::GameObject> tutorialMovement;            ///< the keyboard tutorial's object, when one exists
  std::vector<plat::Ref<plat::Transform>> gamesCamHolders; ///< camera holders, one per template slot
  plat::Ref<plat::Text> templateCountText, templateNameText;
  bool canListenPlayerInput = true;
  plat::Ref<plat::Transform> transformOfObject;            ///< the template focused at start
  plat::Ref<plat::GameObject> gameSelectPanel, blockClick; ///< hidden at start

  static constexpr float kCamDelay = 0.2f;  ///< the level's camera holder is chosen this long after start

  void awake() override { Instance = this; }
  void start() override;
  /// Holder 1 when the level's goal rewriter asks for another camera position than 0, else holder 0.
  void Cam();
  void Oncam1(plat::Transform* cam);  ///< the rig to holder 0, zero local pose (argument unused)
  void Oncam2(plat::Transform* cam);  ///< the rig to holder 1, zero local pose (argument unused)
  /// The rig to the holder of the template's sibling index, then the focus steps.
  void FocusOnOGameByIndexOfObject(plat::Transform* transformOfObject);
  /// The rig to a camera holder, then the focus steps; nothing when none is given.
  void FocusOnObject(plat::Transform* camHolder);
  /// Focuses the focusable object nearest to the rig (the later found on equal distances).
  void Focus();
  /// True when the rig sits in a template of the same object name.
  bool IsFocusingOnTemplate(const ShowcaseParent* templateToCheck) const;
  /// As IsFocusingOnTemplate on the rig; every template counts as focused when there is no rig.
  static bool IsFocused(const ShowcaseParent* templateToCheck);
  void SwitchCameraPerspective();  ///< toggles isView2D; the camera is orthographic exactly when it is set
  void SetInputListener(bool canListenForUserInput) { canListenPlayerInput = canListenForUserInput; }
  void switch_cam() {}             ///< does nothing
  ShowcaseParent* FocusedTemplate() const;  ///< the template root at or above the rig, inactive included
  static void registerOps(plat::OpTable<MainCameraController>& t);

 private:
  void toHolder(size_t index);
  void focusSteps();
};

}  // namespace Vantorel
