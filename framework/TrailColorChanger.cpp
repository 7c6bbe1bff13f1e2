/*
 * Picks a trail gradient once, at start, by comparing material names; later material changes are
 * not followed.
 */
#include "framework/TrailColorChanger.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace Vantorel {

void TrailColorChanger::start() {
  auto* trail = getComponent<plat::TrailRenderer>();
  auto* renderer = getComponentInParent<plat::MeshRenderer>(true);
  if (!trail || !renderer) return;
  const auto shown = renderer->sharedMaterial();
  if (!shown) return;
  for (size_t i = 0; i < materials.size() && i < colors.size(); ++i) {
    // Containment is case-sensitive and the first hit wins, so an entry named "Red" also matches
    // "DarkRed" if it comes first.
    if (materials[i] && shown->name().find(materials[i]->name()) != std::string::npos) {
      trail->setColorGradient(colors[i]);
      return;
    }
  }
}

}  // namespace Vantorel
