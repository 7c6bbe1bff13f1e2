#pragma once
// GlRenderer: draws one frame of the current runtime's rendering and
// interface models into an offscreen target the size of the screen: every
// enabled camera in depth order, then the interface. Owns the GL resources
// (shaders, mesh copies, textures, labels). Needs a current context for its
// whole life; release() before the context goes.
#include <string>

#include "platform/desktop/GlFramebuffer.h"
#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlStream.h"
#include "platform/desktop/InterfaceDrawer.h"
#include "platform/desktop/TextCache.h"
#include "platform/desktop/TextureCache.h"
#include "platform/desktop/WorldDrawer.h"

namespace plat {

class PixelImage;

class GlRenderer {
 public:
  /// Cost of the last drawn frame.
  struct Stats {
    double cpuMs = 0;        ///< time spent building and issuing the frame
    int drawCalls = 0;       ///< GL draw calls
    int cameras = 0;         ///< cameras drawn
    int renderers = 0;       ///< renderers considered
  };

  GlRenderer() : world_(meshes_, stream_, textures_), interface_(stream_, textures_, text_) {}
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  /// Builds shaders and opens the font (a missing font only logs: texts are then not drawn).
  bool init(const std::string& fontPath, const std::string& textureFolder, std::string& error);
  /// Draws the current runtime's frame into the target (resized to the screen size first).
  void drawFrame(int width, int height);
  GlFramebuffer& target() { return target_; }
  void read(PixelImage& out) const { target_.read(out); }   ///< pixels of the last frame
  const Stats& stats() const { return stats_; }
  void release();                       ///< frees every GL object (and the font)

 private:
  GlFramebuffer target_;
  GlMeshCache meshes_;
  GlStream stream_;
  TextureCache textures_;
  TextCache text_;
  WorldDrawer world_;
  InterfaceDrawer interface_;
  Stats stats_;
  bool ready_ = false;
};

}  // namespace plat
