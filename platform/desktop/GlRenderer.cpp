/*
 * Runs one frame in a fixed order: size and clear the target, draw the cameras, draw the interface
 * over them, then age the caches and fill the statistics. init has to succeed first, because
 * drawFrame and release do nothing until ready_ is set.
 */
#include "platform/desktop/GlRenderer.h"

#include <algorithm>
#include <chrono>

#include "platform/base/Log.h"
#include "platform/desktop/GlApi.h"
#include "platform/render/Camera.h"

namespace plat {

GlRenderer::~GlRenderer() { release(); }

void GlRenderer::release() {
  if (!ready_) return;
  text_.release();
  textures_.release();
  stream_.release();
  meshes_.release();
  world_.release();
  target_.release();
  ready_ = false;
}

bool GlRenderer::init(const std::string& fontPath, const std::string& textureFolder, std::string& error) {
  if (!world_.init(error) || !stream_.init(error)) return false;
  textures_.setFolder(textureFolder);
  // Untextured batches are drawn with this texture, so the stream gets it before any frame.
  stream_.setWhiteTexture(textures_.white());
  std::string fontError;
  if (!text_.open(fontPath, fontError)) Log::warning(fontError, "; texts are not drawn");
  ready_ = true;
  return true;
}

void GlRenderer::drawFrame(int width, int height) {
  if (!ready_) return;
  auto t0 = std::chrono::steady_clock::now();
  if (!target_.resize(width, height)) {
    Log::error("drawing target of ", width, " x ", height, " could not be made");
    return;
  }
  target_.bind();
  glDisable(GL_SCISSOR_TEST);
  // glClear obeys the depth mask and the scissor box; without these resets, old depth or pixels
  // could survive the clear.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  stream_.resetStats();
  world_.resetStats();

  std::vector<Camera*> cams = Camera::allCameras();
  // Lower depth draws first, and cameras of equal depth keep their listed order.
  std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
  WorldDrawer::Scene scene;
  if (!cams.empty()) scene = WorldDrawer::collect();
  for (Camera* c : cams) world_.draw(*c, scene, width, height);
  glViewport(0, 0, width, height);
  interface_.draw(width, height);

  meshes_.endFrame();
  text_.endFrame();
  stats_.cameras = static_cast<int>(cams.size());
  stats_.renderers = static_cast<int>(scene.renderers.size());
  stats_.drawCalls = stream_.drawCalls() + world_.drawCalls();
  // Measures CPU time only; the GPU may still be working on the issued commands.
  stats_.cpuMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace plat
