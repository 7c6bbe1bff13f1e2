/*
 * Holds RGBA bytes in file order, top row first, while callers address pixels from the
 * bottom-left. The offset method does that flip for single reads and writes, and a bottom-up frame
 * is turned over row by row as it is copied in. Colours are clamped and rounded to bytes on the
 * way in and divided by 255 on the way out.
 */
#include "platform/desktop/PixelImage.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/desktop/PngWriter.h"

namespace plat {

namespace {
// Rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and values beyond 0 to 1 clamp to 0 or
// 255.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

PixelImage::PixelImage(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      rgba_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {}

// No range check here, so callers test x and y first. In a 4 x 3 picture, (1, 0) lies in stored
// row 2: (2 * 4 + 1) * 4 = 36.
size_t PixelImage::offset(int x, int y) const {
  return (static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
}

Color PixelImage::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::error("PixelImage: pixel (", x, ", ", y, ") outside ", width_, " x ", height_);
    return Color::clear();
  }
  const uint8_t* p = rgba_.data() + offset(x, y);
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void PixelImage::set(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) {
    Log::error("PixelImage: pixel (", x, ", ", y, ") outside ", width_, " x ", height_);
    return;
  }
  uint8_t* p = rgba_.data() + offset(x, y);
  p[0] = toByte(c.r);
  p[1] = toByte(c.g);
  p[2] = toByte(c.b);
  p[3] = toByte(c.a);
}

// The old pixels are dropped before the copy, so rgba must not point into this picture; it must
// hold width * height * 4 bytes.
void PixelImage::assignBottomUp(int width, int height, const uint8_t* rgba) {
  *this = PixelImage(width, height);
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y)
    std::memcpy(rgba_.data() + static_cast<size_t>(height_ - 1 - y) * row, rgba + static_cast<size_t>(y) * row, row);
}

bool PixelImage::savePng(const std::string& path) const { return PngWriter::write(path, width_, height_, rgba_); }

}  // namespace plat
