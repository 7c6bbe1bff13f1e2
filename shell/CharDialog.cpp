/*
 * Plays a fixed timeline of speech bubbles, eyes and mouth. start() queues the five steps by name
 * with delays counted from the same moment, so no step starts the next. A step only switches its
 * own parts, and objects that are not set are skipped, so a scene may lack some of them.
 */
#include "shell/CharDialog.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace {
void show(const plat::Ref<plat::GameObject>& g) {
  if (g) g->setActive(true);
}
plat::RectTransform* rectOf(const plat::Ref<plat::GameObject>& g) {
  return g ? g->getComponent<plat::RectTransform>() : nullptr;
}
}  // namespace

void CharDialog::registerOps(plat::OpTable<CharDialog>& t) {
  // These strings are the names start() passes to invoke(), so a renamed step must change in both
  // places.
  t.add("Dia1", &CharDialog::Dia1);
  t.add("Dia2", &CharDialog::Dia2);
  t.add("Dia3", &CharDialog::Dia3);
  t.add("MainMenu", &CharDialog::MainMenu);
  t.add("bgvolume", &CharDialog::bgvolume);
}

void CharDialog::start() {
  instance = this;
  if (plat::RectTransform* r = rectOf(char_img))
    plat::Tweens::anchoredMoveY(r, 50, 1).from().ease(plat::Ease::InOutQuad);
  invoke("Dia1", kDia1);
  invoke("Dia2", kDia2);
  invoke("Dia3", kDia3);
  invoke("MainMenu", kMainMenu);
  invoke("bgvolume", kBgVolume);
}

void CharDialog::Dia1() {
  if (hand_Anim)
    if (auto* a = hand_Anim->getComponent<plat::Animator>()) a->setEnabled(true);
  show(Dialog_1);
  show(CharMouth);
}

void CharDialog::Dia2() {
  show(CharEyes);
  show(CharMouth);
  show(Dialog_2);
}

void CharDialog::Dia3() {
  show(CharMouth);
  show(Dialog_3);
}

void CharDialog::MainMenu() {
  // Activated before the slide is set up, so the button is already visible while it moves.
  show(StartBtn);
  if (plat::RectTransform* r = rectOf(StartBtn))
    plat::Tweens::anchoredMoveX(r, 300, 1.45f).from().ease(plat::Ease::InOutQuad);
}

void CharDialog::bgvolume() {
  if (CharMouth) CharMouth->setActive(false);
}
