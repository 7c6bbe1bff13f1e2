/*
 * Sets the shared index back to 0 whenever an instance awakes, then gives the object's renderer
 * the list entry at that index.
 */
#include "framework/SetMaterialAtStart.h"

#include "framework/ColorManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

namespace Vantorel {

void SetMaterialAtStart::awake() {
  materialIndexAtStart = 0;
  // The index is reset before this return, so objects coloured by a ColorManager reset it too.
  if (getComponent<ColorManager>()) return;
  if (auto* r = getComponent<plat::Renderer>())
    if (auto m = GetCurrentMaterial()) r->setSharedMaterial(m);
}

std::shared_ptr<plat::Material> SetMaterialAtStart::GetCurrentMaterial() const {
  // The sign is tested before the cast, which would turn a negative index into a huge one.
  if (materialIndexAtStart < 0 || static_cast<size_t>(materialIndexAtStart) >= materialsList.size()) {
    plat::Log::warning("SetMaterialAtStart '", name(), "': no material ", materialIndexAtStart);
    return nullptr;
  }
  return materialsList[static_cast<size_t>(materialIndexAtStart)];
}

}  // namespace Vantorel
