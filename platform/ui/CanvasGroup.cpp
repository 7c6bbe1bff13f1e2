#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace plat {

void CanvasGroup::setAlpha(float a) { alpha_ = mathf::clamp01(a); }

namespace {
// Visits the enabled groups from the object upwards until one ignores its parents; f returns false to stop.
template <class F>
void walkGroups(const GameObject& go, F&& f) {
  for (Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
      if (!g->isEnabled()) continue;
      if (!f(*g)) return;
      if (g->ignoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::groupAlpha(const GameObject& go) {
  float a = 1;
  walkGroups(go, [&](CanvasGroup& g) { a *= g.alpha(); return true; });
  return a;
}

bool CanvasGroup::allowsRaycasts(const GameObject& go) {
  bool ok = true;
  walkGroups(go, [&](CanvasGroup& g) { ok = g.blocksRaycasts(); return ok; });
  return ok;
}

bool CanvasGroup::allowsInteraction(const GameObject& go) {
  bool ok = true;
  walkGroups(go, [&](CanvasGroup& g) { ok = g.interactable(); return ok; });
  return ok;
}

}  // namespace plat
