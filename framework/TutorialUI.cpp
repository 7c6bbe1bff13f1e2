/*
 * Switches the panel and the flashing objects together, and optionally schedules the hiding by the
 * registered name "HideTutorial".
 */
#include "framework/TutorialUI.h"

#include "platform/anim/Animation.h"

namespace Vantorel {

void TutorialUI::registerOps(plat::OpTable<TutorialUI>& t) {
  t.add("ShowTutorial", &TutorialUI::ShowTutorial);
  t.add("HideTutorial", &TutorialUI::HideTutorial);
}

void TutorialUI::start() {
  if (showTutorialOnFocused) ShowTutorial(true);
}

void TutorialUI::setShown(bool on) {
  if (panel) panel->setActive(on);
  for (auto& a : flashingAnimationsUI)
    if (a) a->gameObject().setActive(on);
}

void TutorialUI::ShowTutorial(bool isHidingAfterTimeIsUp) {
  // A hide still pending from an earlier call would otherwise cut this new showing short.
  cancelInvoke("HideTutorial");
  setShown(true);
  if (isHidingAfterTimeIsUp) invoke("HideTutorial", tutorialDuration);
}

void TutorialUI::HideTutorial() { setShown(false); }

}  // namespace Vantorel
