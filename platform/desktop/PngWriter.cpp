/*
 * Turns tightly packed RGBA rows into PNG bytes in memory with libpng's simplified API, then puts
 * them in a file. Writing goes through the encoder first, so a bad size or failed encoding returns
 * before the path is opened and an existing file there keeps its contents.
 */
#include "platform/desktop/PngWriter.h"

#include <png.h>

#include <fstream>

#include "platform/base/Log.h"

namespace plat {

std::vector<uint8_t> PngWriter::encode(int width, int height, const std::vector<uint8_t>& rgba) {
  // The factors are widened to size_t before multiplying, since a large picture's byte count could
  // overflow int. A 2 x 3 image needs exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::error("PNG: ", width, " x ", height, " image with ", rgba.size(), " bytes of pixels");
    return {};
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGBA;
  // The first call measures, the second encodes.
  png_alloc_size_t size = 0;
  std::vector<uint8_t> out;
  // A null buffer asks for the size alone. The row stride of 0 tells libpng that rows follow each
  // other without padding.
  if (png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) {
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) out.clear();
    else out.resize(size);
  }
  // The message lives inside image, so it is logged before image is freed. An empty result covers
  // failure of either call.
  if (out.empty()) Log::error("PNG: encoding a ", width, " x ", height, " image failed: ", image.message);
  png_image_free(&image);
  return out;
}

bool PngWriter::write(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> bytes = encode(width, height, rgba);
  if (bytes.empty()) return false;
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) {
    Log::error("PNG: cannot open '", path, "' for writing");
    return false;
  }
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) {
    Log::error("PNG: writing '", path, "' failed");
    return false;
  }
  return true;
}

}  // namespace plat
