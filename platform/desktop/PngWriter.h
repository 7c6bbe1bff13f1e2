#pragma once
// PngWriter: encodes 8-bit RGBA pixels as a PNG file. The image data is kept
// in stored (uncompressed) deflate blocks, so no compression library is
// needed; the checksums PNG asks for (CRC-32 per chunk, Adler-32 over the
// zlib stream) are computed here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

class PngWriter {
 public:
  /// PNG bytes of a width x height image; rgba holds rows top to bottom, 4 bytes per pixel.
  static std::vector<uint8_t> encode(int width, int height, const std::vector<uint8_t>& rgba);
  /// Writes the encoded image to path; false with a log when the size is bad or the file cannot be written.
  static bool write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
  /// CRC-32 (the polynomial PNG and zip use) of data, continuing from crc (0 to start).
  static uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0);
  /// Adler-32 of data, continuing from adler (1 to start).
  static uint32_t adler32(const uint8_t* data, size_t size, uint32_t adler = 1);
};

}  // namespace plat
