#pragma once
// GlFramebuffer: an offscreen colour + depth target the frame is drawn into.
// The window shows it by copying it to its own surface; screenshots and tests
// read it back. Needs a current context.
namespace plat {

class PixelImage;

class GlFramebuffer {
 public:
  GlFramebuffer() = default;
  ~GlFramebuffer();
  GlFramebuffer(const GlFramebuffer&) = delete;
  GlFramebuffer& operator=(const GlFramebuffer&) = delete;

  /// (Re)creates the target at a size; false when the driver refuses it.
  bool resize(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  void bind() const;                                  ///< draws go here from now on
  /// Copies the target to the window surface (framebuffer 0) scaled to its size.
  void blitToScreen(int screenWidth, int screenHeight) const;
  void read(PixelImage& out) const;                   ///< the drawn pixels
  void release();                                     ///< deletes the GL objects

 private:
  unsigned fbo_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace plat
