// Image files: screenshots written through libpng read back with the exact
// pixels, and sprite textures load from PNG and BMP files through SDL2_image.
#include <SDL.h>
#include <png.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/PngWriter.h"
#include "platform/desktop/TextureCache.h"

namespace plat::test {
namespace {

// Decodes PNG bytes with libpng's reader into RGBA rows, top row first.
bool readPng(const std::vector<uint8_t>& bytes, int& w, int& h, std::vector<uint8_t>& rgba) {
  // libpng's simplified reader needs the struct zeroed and its version set before the first call,
  // or it refuses to read.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  // Has to stand between the two read calls: the first fills in the file's own format, and the
  // second converts to the one set here. PNG_IMAGE_SIZE depends on it too, giving width x height x
  // 4 bytes for RGBA.
  image.format = PNG_FORMAT_RGBA;
  rgba.assign(PNG_IMAGE_SIZE(image), 0);
  const bool ok = png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) != 0;
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  png_image_free(&image);
  return ok;
}

// Neighbouring pixels differ in red, rows differ in green and alpha alternates between half and
// full, so swapped axes, flipped rows or a lost alpha channel would show in a comparison.
PixelImage gradient(int w, int h) {
  PixelImage img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, Color((x % 256) / 255.0f, (y % 256) / 255.0f, 0.5f, (x % 2) ? 1 : 0.5f));
  return img;
}

TEST(PngFile, PixelsReadBackExactly) {
  for (auto [cw, ch] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{200, 200}}) {
    SCOPED_TRACE(std::to_string(cw) + "x" + std::to_string(ch));
    PixelImage img = gradient(cw, ch);
    std::vector<uint8_t> bytes = PngWriter::encode(cw, ch, img.bytes());
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    ASSERT_TRUE(readPng(bytes, w, h, back));
    EXPECT_EQ(w, cw);
    EXPECT_EQ(h, ch);
    EXPECT_EQ(back, img.bytes());
  }
}

TEST(PngFile, ScreenRowsBecomeFileRowsTopFirst) {
  // Framebuffers read bottom row first; the file starts with the top row.
  const uint8_t bottomUp[] = {255, 0, 0, 255, /* top: */ 0, 0, 255, 255};
  PixelImage img;
  // Row 0 of the input is red and row 1 blue. at() counts y from the bottom, so (0, 0) is red,
  // while bytes() starts with the top row.
  img.assignBottomUp(1, 2, bottomUp);
  EXPECT_EQ(img.at(0, 0), Color::red());
  EXPECT_EQ(img.at(0, 1), Color::blue());
  EXPECT_EQ(img.bytes()[2], 255);  // first row in the file is the blue top
}

TEST(PngFile, BadSizesAndPathsAreRefusedWithALog) {
  LogCapture cap;
  EXPECT_TRUE(PngWriter::encode(0, 5, {}).empty());
  // A 2 x 2 RGBA image needs 16 bytes, so 15 is one too few.
  EXPECT_TRUE(PngWriter::encode(2, 2, std::vector<uint8_t>(15)).empty());
  EXPECT_FALSE(PngWriter::write("/nonexistent-folder/x.png", 1, 1, {0, 0, 0, 255}));
  PixelImage img(2, 2);
  EXPECT_EQ(img.at(5, 0), Color::clear());
  // Two refused encodes, one failed write and one read outside the image make four errors.
  EXPECT_EQ(cap.count(LogLevel::Error), 4);
  std::string path = ::testing::TempDir() + "/one.png";
  EXPECT_TRUE(PngWriter::write(path, 1, 1, {1, 2, 3, 4}));
  std::ifstream f(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  EXPECT_TRUE(readPng(bytes, w, h, back));
  EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3, 4}));
  std::remove(path.c_str());
}

TEST(TextureFile, PngAndBmpFilesLoadWithTheirPixels) {
  const std::string dir = ::testing::TempDir();
  PixelImage img = gradient(5, 4);
  ASSERT_TRUE(PngWriter::write(dir + "/grad.png", 5, 4, img.bytes()));
  // The same picture, opaque, as a 32-bit BMP.
  std::vector<uint8_t> opaque = img.bytes();
  // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  // The surface borrows the vector's memory instead of copying it, so the vector must stay alive
  // and unresized until the surface is freed. On a little-endian machine ABGR8888 lies in memory
  // as R, G, B, A, the order used by bytes(). The pitch is 20 bytes, 5 pixels of 4 bytes.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), 5, 4, 32, 5 * 4, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_TRUE(s);
  ASSERT_EQ(SDL_SaveBMP(s, (dir + "/grad.bmp").c_str()), 0);
  SDL_FreeSurface(s);

  const struct {
    std::string path;
    // Each file has its own expected pixels: the PNG keeps the gradient's varying alpha, the BMP
    // was saved from the opaque copy.
    const std::vector<uint8_t>* pixels;
  } cases[] = {{dir + "/grad.png", &img.bytes()}, {dir + "/grad.bmp", &opaque}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    ASSERT_TRUE(TextureCache::loadPixels(c.path, w, h, rgba));
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 4);
    EXPECT_EQ(rgba, *c.pixels);
  }
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  EXPECT_FALSE(TextureCache::loadPixels(dir + "/missing.png", w, h, rgba));
  std::remove((dir + "/grad.png").c_str());
  std::remove((dir + "/grad.bmp").c_str());
}

}  // namespace
}  // namespace plat::test
