#pragma once
// GlDrawModule: the drawing phase of the frame for the desktop build. While
// a window's renderer is attached, each frame's drawing phase draws the
// rendering and interface models at the screen size; detached (headless),
// it does nothing.
#include "platform/core/RuntimeModule.h"

namespace plat {

class GlRenderer;

class GlDrawModule final : public RuntimeModule {
 public:
  explicit GlDrawModule(Runtime& rt) : RuntimeModule(rt) {}
  int order() const override { return 1000; }        ///< after any other drawing-phase work
  void drawPhase() override;

  void attach(GlRenderer* r) { renderer_ = r; }      ///< the window's renderer (null detaches)
  GlRenderer* renderer() const { return renderer_; }
  long framesDrawn() const { return frames_; }       ///< frames drawn while attached

 private:
  GlRenderer* renderer_ = nullptr;  // owned by the window, which detaches it before it goes
  long frames_ = 0;
};

}  // namespace plat
