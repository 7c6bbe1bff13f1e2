/*
 * Keeps a list of targets and a list of interface instances in step by index. UpdateTargets is the
 * full pass that sizes both lists and fills each instance through showTarget, while
 * UpdateTargetVisuals refills existing instances without creating or destroying any.
 * DecreaseTargetCounter changes the stored count of one target and rewrites just that target's
 * text.
 */
#include "framework/TargetsDisplay.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace Vantorel {

void TargetsDisplay::registerOps(plat::OpTable<TargetsDisplay>& t) {
  t.add("UpdateTargets", &TargetsDisplay::UpdateTargets);
  t.add("UpdateTargetVisuals", &TargetsDisplay::UpdateTargetVisuals);
  t.add("DecreaseTargetCounter", &TargetsDisplay::DecreaseTargetCounter);
}

std::shared_ptr<plat::Sprite> TargetsDisplay::GetIconForColor(const plat::Color& color) const {
  for (const ColorIconMapping& m : colorIconMappings)
    if (m.color == color) return m.icon;
  plat::Log::warning("TargetsDisplay '", name(), "': no icon for colour ", color.toString());
  return nullptr;
}

// Callers must keep i below targetsList.size(), because only the instance list is checked here.
// Sprite and text are handled separately, so a template lacking one still shows the other. A
// colour without a mapping passes a null sprite to the renderer.
void TargetsDisplay::showTarget(size_t i) {
  plat::GameObject* inst = i < targetUIInstances.size() ? targetUIInstances[i].get() : nullptr;
  if (!inst) {
    plat::Log::warning("TargetsDisplay '", name(), "': no instance for target ", i);
    return;
  }
  if (auto* r = inst->getComponentInChildren<plat::SpriteRenderer>(true))
    r->setSprite(GetIconForColor(targetsList[i].color));
  else
    plat::Log::warning("TargetsDisplay '", name(), "': target ", i, " has no sprite renderer");
  if (auto* text = inst->getComponentInChildren<plat::Text>(true))
    text->setText(std::to_string(targetsList[i].targetCount));
  else
    plat::Log::warning("TargetsDisplay '", name(), "': target ", i, " has no text");
}

void TargetsDisplay::UpdateTargets() {
  if (!targetUIPrefab || !targetsHolder) {
    plat::Log::warning("TargetsDisplay '", name(), "': the target template or holder is missing");
    return;
  }
  // A negative count is treated as zero before the conversion to size_t, which would otherwise
  // turn it into a huge size.
  const size_t n = targetCount > 0 ? static_cast<size_t>(targetCount) : 0;
  // Entries that remain keep their colour and counts; added ones start with a transparent colour
  // and zero counts.
  targetsList.resize(n);
  plat::Runtime& rt = gameObject().runtime();
  while (targetUIInstances.size() < n) targetUIInstances.emplace_back(rt.instantiate(*targetUIPrefab, targetsHolder.get()));
  // Surplus instances are taken from the end, so the earlier ones keep the index of their target.
  while (targetUIInstances.size() > n) {
    if (targetUIInstances.back()) rt.destroy(targetUIInstances.back().get());
    targetUIInstances.pop_back();
  }
  std::erase_if(targetUIInstances, [](const plat::Ref<plat::GameObject>& r) { return !r; });
  for (size_t i = 0; i < n; ++i) showTarget(i);
  for (plat::Transform* bg : {background1.get(), background2.get()}) {
    if (!bg) continue;
    plat::Vec3 s = bg->localScale();
    // Only the x scale changes: a scaleOffset of 1 with 3 targets gives 4.
    s.x = scaleOffset + static_cast<float>(targetCount);
    bg->setLocalScale(s);
  }
}

void TargetsDisplay::UpdateTargetVisuals() {
  for (size_t i = 0; i < targetUIInstances.size() && i < targetsList.size(); ++i) showTarget(i);
}

void TargetsDisplay::DecreaseTargetCounter(const plat::Color& targetColor) {
  for (size_t i = 0; i < targetsList.size(); ++i) {
    TargetData& d = targetsList[i];
    if (!(d.color == targetColor)) continue;
    // The stored count drops even if no instance can show it. From 3 of 5 the text becomes "2/5",
    // and at 0 it stays "0/5". A later showTarget replaces this text with the goal alone.
    d.currentCount = d.currentCount - 1 > 0 ? d.currentCount - 1 : 0;
    if (i < targetUIInstances.size() && targetUIInstances[i])
      if (auto* text = targetUIInstances[i]->getComponentInChildren<plat::Text>(true))
        text->setText(std::to_string(d.currentCount) + "/" + std::to_string(d.targetCount));
    // Stops at the first match, so a second target of the same colour is not counted down by this
    // call.
    return;
  }
}

}  // namespace Vantorel
