#include "jam/TutorialHandler.h"

#include "framework/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"

void TutorialHandler::registerOps(plat::OpTable<TutorialHandler>& t) {
  t.add("CloseIntro", &TutorialHandler::CloseIntro);
  t.add("CloseRotactionHelp", &TutorialHandler::CloseRotactionHelp);
  t.add("HideHand", &TutorialHandler::HideHand);
  t.add("HideMessageBox", &TutorialHandler::HideMessageBox);
  t.add("ShowBgArea", &TutorialHandler::ShowBgArea);
  t.add("HiedeBgArea", &TutorialHandler::HiedeBgArea);
  t.add("HideContainerHole", &TutorialHandler::HideContainerHole);
  t.add("ShowNonColorHoles", &TutorialHandler::ShowNonColorHoles);
}

void TutorialHandler::show(const plat::Ref<plat::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}

void TutorialHandler::ActiveIntro(Action callBack) {
  isTutorialActive = true;
  if (callBack) currentAction = std::move(callBack);
  if (Vantorel::GameData::InIntroShown()) CloseIntro();
  else show(introPage, true);
}

void TutorialHandler::CloseIntro() {
  show(introPage, false);
  isTutorialActive = false;
  // The action may start the next step, which sets the flag again.
  if (currentAction) {
    Action a = currentAction;
    a();
  }
  Vantorel::GameData::IntroComplete();
}

void TutorialHandler::ShowHandOnScrew(plat::Transform* screw) {
  currentScrew = screw;
  ++screwCount;
  show(hideArea, true);
  show(holeContainers, true);
  show(mainObject, true);
  show(hand, false);
  show(moveHole, false);
  isTutorialActive = true;
  if (screw) {
    show(hand, true);
    show(moveHole, true);
  }
  if (screwCount > 2) {
    ShowMessage("Different colored screws are stored here.");
    HideContainerHole();
    ShowNonColorHoles();
  } else {
    ShowMessage("Tap to unscrew");
  }
}

void TutorialHandler::ShowRotactionHelp() {
  isTutorialActive = true;
  show(rotactionMessage, true);
}

void TutorialHandler::CloseRotactionHelp() {
  isTutorialActive = false;
  show(rotactionMessage, false);
  Vantorel::GameData::RotateHelpComplete();
}

void TutorialHandler::HideHand() {
  show(hand, false);
  show(moveHole, false);
  show(nonColorHoles, false);
  isTutorialActive = false;
  HiedeBgArea();
  HideMessageBox();
  currentScrew.reset();
  if (!tutorialQueue.empty()) {
    Action next = std::move(tutorialQueue.front());
    tutorialQueue.pop_front();
    if (next) next();
  }
}

void TutorialHandler::EnqueueTutorial(Action action) {
  if (isTutorialActive) tutorialQueue.push_back(std::move(action));
  else if (action) action();
}

void TutorialHandler::ShowMessage(const std::string& text) {
  show(messageBox, true);
  if (messageText) messageText->setText(text);
}

void TutorialHandler::HideMessageBox() { show(messageBox, false); }
void TutorialHandler::ShowBgArea() { show(hideArea, true); }
void TutorialHandler::HiedeBgArea() { show(hideArea, false); }
void TutorialHandler::HideContainerHole() { show(holeContainers, false); }
void TutorialHandler::ShowNonColorHoles() { show(nonColorHoles, true); }

bool TutorialHandler::IsVisibleToCamera(const plat::Camera* cam, const plat::Transform* screw) {
  if (!cam || !screw) return false;
  const plat::Vec3 vp = cam->worldToViewportPoint(screw->position());
  if (vp.z < 0 || vp.x < 0 || vp.x > 1 || vp.y < 0 || vp.y > 1) return false;
  const plat::Ray ray = cam->screenPointToRay(cam->worldToScreenPoint(screw->position()));
  plat::RaycastHit hit;
  if (!plat::Physics::raycast(ray, hit) || !hit.collider) return false;
  return hit.collider->transform().isChildOf(*screw);
}
