/*
 * Sets the trail's widths once at start from the parent's local x scale; later changes of that
 * scale are not followed.
 */
#include "framework/SetConstantTrailWidth.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TrailRenderer.h"

namespace Vantorel {

void SetConstantTrailWidth::start() {
  trail = getComponent<plat::TrailRenderer>();
  plat::Transform* parent = transform().parent();
  if (!trail || !parent || defaultParentXScale == 0) return;
  // A parent at twice defaultParentXScale turns the default width 0.8 into 1.6.
  trail->setStartWidth(defaultTrailWidth * parent->localScale().x / defaultParentXScale);
  trail->setEndWidth(0);
}

}  // namespace Vantorel
