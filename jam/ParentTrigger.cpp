/*
 * Relays pointer down and up to the FadeOnTouch that start finds below; without one, presses do
 * nothing.
 */
#include "jam/ParentTrigger.h"

#include "jam/FadeOnTouch.h"
#include "platform/core/GameObject.h"

void ParentTrigger::start() { fadeScript = getComponentInChildren<FadeOnTouch>(); }

void ParentTrigger::onPointerDown() {
  if (fadeScript) fadeScript->ApplyOn();
}

void ParentTrigger::onPointerUp() {
  if (fadeScript) fadeScript->ApplyOff();
}
