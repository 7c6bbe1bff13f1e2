/*
 * Types out a label's text in a coroutine begun by start. Each step appends one character,
 * restarts the drift and waits; the end of the loop closes the mouth, begins the last drift and
 * sets done_.
 */
#include "shell/TypewriterEffect.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shell/CharDialog.h"

void TypewriterEffect::start() {
  if (!textMeshPro) textMeshPro = getComponent<plat::Text>();
  startRoutine(TypeText());
}

void TypewriterEffect::driftTo(const plat::Ref<plat::Transform>& target) {
  if (!target) return;
  plat::Transform& self = transform();
  // Earlier tweens on this transform are ended first, so two drifts never pull it at once.
  plat::Tweens::killAll(plat::Ref<plat::Object>(&self));
  // Keeps the label's own z, so it moves only in x and y.
  const plat::Vec3 to(target->position().x, target->position().y, self.position().z);
  plat::Tweens::move(&self, to, kMoveSeconds).delay(kMoveDelay).ease(plat::Ease::InOutQuad);
}

plat::Routine TypewriterEffect::TypeText() {
  if (textMeshPro) {
    // The text must be copied before the label is cleared, or there would be nothing to type.
    fullText = textMeshPro->text();
    textMeshPro->setText("");
  }
  // Bytes of one UTF-8 character go out together.
  for (size_t i = 0; i < fullText.size();) {
    // Continuation bytes have the top bits 10. For the bytes C3 A9, A9 & C0 is 80, so n becomes 2
    // and the character is never shown half written.
    size_t n = 1;
    while (i + n < fullText.size() && (static_cast<unsigned char>(fullText[i + n]) & 0xC0) == 0x80) ++n;
    currentText += fullText.substr(i, n);
    i += n;
    if (textMeshPro) textMeshPro->setText(currentText);
    driftTo(CoinStackPos);
    co_await plat::wait(typingSpeed);
  }
  if (CharDialog::instance && CharDialog::instance->CharMouth) CharDialog::instance->CharMouth->setActive(false);
  if (!I_tween) driftTo(CoinStackPos1);
  done_ = true;
}
