#pragma once
// PixelImage: an 8-bit RGBA picture read back from a drawn frame, rows stored
// top to bottom as in an image file, read with screen points (origin at the
// bottom-left, y up) like the rest of the platform.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace plat {

class PixelImage {
 public:
  PixelImage() = default;
  PixelImage(int width, int height);                   ///< a transparent black picture

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  std::vector<uint8_t>& bytes() { return rgba_; }      ///< RGBA rows, top row first
  const std::vector<uint8_t>& bytes() const { return rgba_; }

  /// Colour at a screen pixel (x right, y up from the bottom); clear (with a log) outside the picture.
  Color at(int x, int y) const;
  /// Sets a screen pixel; ignored (with a log) outside the picture.
  void set(int x, int y, const Color& c);
  /// Replaces the picture with rows given bottom row first (as a framebuffer reads back).
  void assignBottomUp(int width, int height, const uint8_t* rgba);
  /// Writes the picture as a PNG file; false with a log on failure.
  bool savePng(const std::string& path) const;

 private:
  size_t offset(int x, int y) const;                   // byte offset of a screen pixel
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> rgba_;
};

}  // namespace plat
