/*
 * Keeps one framebuffer with a colour and a depth-stencil renderbuffer, rebuilt only when the
 * requested size changes. A frame runs resize, bind, the drawing, then blitToScreen or read, which
 * both use the size stored by the last successful resize.
 */
#include "platform/desktop/GlFramebuffer.h"

#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/PixelImage.h"

namespace plat {

GlFramebuffer::~GlFramebuffer() { release(); }

void GlFramebuffer::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  // Zeroed names make a second release do nothing and force the next resize to build anew.
  fbo_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool GlFramebuffer::resize(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  if (fbo_ && width == width_ && height == height_) return true;
  release();
  glGenFramebuffers(1, &fbo_);
  glGenRenderbuffers(1, &color_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!ok) {
    release();
    return false;
  }
  // Stored only once the target is complete, so a refused size leaves 0 x 0.
  width_ = width;
  height_ = height;
  return true;
}

void GlFramebuffer::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

void GlFramebuffer::blitToScreen(int screenWidth, int screenHeight) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Equal sizes copy pixel for pixel; 800x600 shown at 1600x1200 is smoothed instead.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                    width_ == screenWidth && height_ == screenHeight ? GL_NEAREST : GL_LINEAR);
  // Binds the target for drawing again, so later draws do not land on the window.
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlFramebuffer::read(PixelImage& out) const {
  std::vector<uint8_t> px(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // glReadPixels delivers the bottom row first, hence the bottom-up assignment.
  out.assignBottomUp(width_, height_, px.data());
}

}  // namespace plat
