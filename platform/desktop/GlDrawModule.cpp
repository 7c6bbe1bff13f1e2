/*
 * Draws at the runtime's current screen size through the attached renderer and counts those
 * frames.
 */
#include "platform/desktop/GlDrawModule.h"

#include "platform/core/Runtime.h"
#include "platform/desktop/GlRenderer.h"

namespace plat {

void GlDrawModule::drawPhase() {
  if (!renderer_) return;
  const ScreenState& s = runtime().screen();
  renderer_->drawFrame(s.width, s.height);
  ++frames_;
}

}  // namespace plat
