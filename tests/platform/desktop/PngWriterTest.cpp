// PNG files: checksums match the reference values, and a reader that follows the
// format gets back the exact pixels, also when the data spans several stored blocks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/PngWriter.h"

namespace plat::test {
namespace {

// Checks PngWriter by round trip: pixels from a PixelImage are encoded, decoded again by the small
// reader below and compared byte for byte. The reader accepts only 8-bit RGBA, stored blocks and
// filter 0, so it needs no real inflate step. It takes its CRC-32 and Adler-32 from PngWriter
// itself, so a wrong checksum function would agree with itself there; the fixed reference values
// in the checksum test are what rule that out.
uint32_t be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Reads what the writer makes: checks the signature, every chunk's CRC, the zlib header, the stored
// blocks and the Adler-32, and returns the pixels (rows top first) with the size.
bool readPng(const std::vector<uint8_t>& f, int& w, int& h, std::vector<uint8_t>& rgba, std::string& err) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (f.size() < 8 || std::memcmp(f.data(), sig, 8) != 0) return err = "signature", false;
  std::vector<uint8_t> z;
  size_t p = 8;
  bool end = false;
  while (!end) {
    // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes must
    // remain even when the data is empty.
    if (p + 12 > f.size()) return err = "truncated chunk", false;
    uint32_t len = be32(&f[p]);
    std::string type(reinterpret_cast<const char*>(&f[p + 4]), 4);
    if (p + 12 + len > f.size()) return err = "chunk past the end", false;
    // The CRC covers the type and the data but not the length field, hence the start at p + 4 and
    // the count len + 4.
    if (PngWriter::crc32(&f[p + 4], len + 4) != be32(&f[p + 8 + len])) return err = "CRC of " + type, false;
    const uint8_t* d = &f[p + 8];
    if (type == "IHDR") {
      w = static_cast<int>(be32(d));
      h = static_cast<int>(be32(d + 4));
      if (d[8] != 8 || d[9] != 6) return err = "not 8-bit RGBA", false;
    } else if (type == "IDAT") {
      // One zlib stream may be split over several IDAT chunks, so the pieces are joined here and
      // parsed only after IEND.
      z.insert(z.end(), d, d + len);
    } else if (type == "IEND") {
      end = true;
    }
    p += 12 + len;
  }
  // Six bytes are the 2-byte header plus the 4-byte Adler-32. Read as a big-endian number the
  // header must divide by 31, and its low nibble 8 means deflate: 0x78 0x01 is 30721 = 31 * 991.
  if (z.size() < 6 || ((z[0] << 8) | z[1]) % 31 != 0 || (z[0] & 0x0F) != 8) return err = "zlib header", false;
  std::vector<uint8_t> raw;
  size_t q = 2;
  for (bool last = false; !last;) {
    if (q + 5 > z.size()) return err = "truncated block", false;
    last = z[q] & 1;
    // Bit 0 is the last-block flag and the next two bits are the block type, 0 for stored. The
    // rest is padding up to the byte boundary, which must be zero here too.
    if ((z[q] >> 1) != 0) return err = "not a stored block", false;
    uint16_t n = static_cast<uint16_t>(z[q + 1] | (z[q + 2] << 8));
    uint16_t nn = static_cast<uint16_t>(z[q + 3] | (z[q + 4] << 8));
    // The length is followed by its complement. The cast is needed because ~n is computed as an
    // int: for n = 1 it is -2, which becomes 0xFFFE only in 16 bits.
    if (static_cast<uint16_t>(~n) != nn) return err = "block length check", false;
    raw.insert(raw.end(), z.begin() + static_cast<long>(q + 5), z.begin() + static_cast<long>(q + 5 + n));
    q += 5 + n;
  }
  // Exactly four bytes must follow the last block, and the Adler-32 in them is over the unpacked
  // data, not over the stream.
  if (q + 4 != z.size() || be32(&z[q]) != PngWriter::adler32(raw.data(), raw.size())) return err = "Adler-32", false;
  size_t row = static_cast<size_t>(w) * 4;
  // Each row is one filter byte plus four bytes per pixel: 200 x 200 gives (800 + 1) * 200 =
  // 160200.
  if (raw.size() != (row + 1) * static_cast<size_t>(h)) return err = "data size", false;
  rgba.clear();
  for (int y = 0; y < h; ++y) {
    if (raw[static_cast<size_t>(y) * (row + 1)] != 0) return err = "filter byte", false;
    auto b = raw.begin() + static_cast<long>(static_cast<size_t>(y) * (row + 1) + 1);
    rgba.insert(rgba.end(), b, b + static_cast<long>(row));
  }
  return true;
}

TEST(PngChecksums, MatchTheReferenceValues) {
  struct Case {
    const char* text;
    uint32_t crc, adler;
  };
  const Case cases[] = {{"", 0x00000000u, 0x00000001u},
                        {"123456789", 0xCBF43926u, 0x091E01DEu},
                        {"Wikipedia", 0xADAAC02Eu, 0x11E60398u}};
  for (const Case& c : cases) {
    auto* d = reinterpret_cast<const uint8_t*>(c.text);
    EXPECT_EQ(PngWriter::crc32(d, std::strlen(c.text)), c.crc) << c.text;
    EXPECT_EQ(PngWriter::adler32(d, std::strlen(c.text)), c.adler) << c.text;
  }
  // Long runs need the periodic reduction of the sums.
  std::vector<uint8_t> ff(100000, 0xFF);
  // A slow reference that reduces after every byte. Unreduced, b would reach about 1.3e12 for this
  // input, far past 32 bits, so a writer that reduces too rarely gives a different result.
  uint32_t a = 1, b = 0;
  for (uint8_t v : ff) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  EXPECT_EQ(PngWriter::adler32(ff.data(), ff.size()), (b << 16) | a);
  // Checksums continue across pieces.
  auto* d = reinterpret_cast<const uint8_t*>("123456789");
  // The third argument is the checksum of the bytes before, here "1234", so the result must equal
  // that of the whole string.
  EXPECT_EQ(PngWriter::crc32(d + 4, 5, PngWriter::crc32(d, 4)), 0xCBF43926u);
  EXPECT_EQ(PngWriter::adler32(d + 4, 5, PngWriter::adler32(d, 4)), 0x091E01DEu);
}

TEST(PngFile, PixelsReadBackExactly) {
  struct Case {
    int w, h;
  };
  // One pixel; one block; several blocks (a 200 x 200 image is 160200 bytes of scanlines).
  for (Case c : {Case{1, 1}, Case{7, 3}, Case{200, 200}}) {
    PixelImage img(c.w, c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) img.set(x, y, Color((x % 256) / 255.0f, (y % 256) / 255.0f, 0.5f, 1));
    // A stored block's length is 16 bits, at most 65535 bytes, so the 160200 bytes of the largest
    // case need at least three blocks.
    std::vector<uint8_t> bytes = PngWriter::encode(c.w, c.h, img.bytes());
    int w = 0, h = 0;
    std::vector<uint8_t> back;
    std::string err;
    ASSERT_TRUE(readPng(bytes, w, h, back, err)) << c.w << "x" << c.h << ": " << err;
    EXPECT_EQ(w, c.w);
    EXPECT_EQ(h, c.h);
    EXPECT_EQ(back, img.bytes());
  }
}

TEST(PngFile, ScreenRowsBecomeFileRowsTopFirst) {
  // Framebuffers read bottom row first; the file starts with the top row.
  const uint8_t bottomUp[] = {255, 0, 0, 255, /* top: */ 0, 0, 255, 255};
  PixelImage img;
  img.assignBottomUp(1, 2, bottomUp);
  EXPECT_EQ(img.at(0, 0), Color::red());
  EXPECT_EQ(img.at(0, 1), Color::blue());
  // bytes() starts with the top row while at() counts y from the bottom; index 2 is the blue
  // channel of the first pixel.
  EXPECT_EQ(img.bytes()[2], 255);  // first row in the file is the blue top
}

TEST(PngFile, BadSizesAndPathsAreRefusedWithALog) {
  LogCapture cap;
  EXPECT_TRUE(PngWriter::encode(0, 5, {}).empty());
  EXPECT_TRUE(PngWriter::encode(2, 2, std::vector<uint8_t>(15)).empty());
  EXPECT_FALSE(PngWriter::write("/nonexistent-folder/x.png", 1, 1, {0, 0, 0, 255}));
  PixelImage img(2, 2);
  EXPECT_EQ(img.at(5, 0), Color::clear());
  // One error for each bad call above: zero width, 15 bytes where 2 x 2 pixels need 16, a folder
  // that does not exist, and x = 5 in an image two pixels wide. The count is taken before the
  // write that succeeds.
  EXPECT_EQ(cap.count(LogLevel::Error), 4);
  std::string path = ::testing::TempDir() + "/one.png";
  EXPECT_TRUE(PngWriter::write(path, 1, 1, {1, 2, 3, 4}));
  std::ifstream f(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  int w = 0, h = 0;
  std::vector<uint8_t> back;
  std::string err;
  EXPECT_TRUE(readPng(bytes, w, h, back, err)) << err;
  EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3, 4}));
  std::remove(path.c_str());
}

}  // namespace
}  // namespace plat::test
