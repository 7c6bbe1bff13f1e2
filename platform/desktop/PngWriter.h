#pragma once
// PngWriter: encodes 8-bit RGBA pixels as a PNG file through libpng.
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class PngWriter {
 public:
  /// PNG bytes of a width x height image; rgba holds rows top to bottom, 4 bytes per pixel.
  /// Empty (with a log) when the size does not match the pixels or the encoder fails.
  static std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba);
  /// Writes the encoded image to path; false with a log when the size is bad or the file cannot be written.
  static bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace plat
