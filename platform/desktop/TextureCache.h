#pragma once
// TextureCache: GPU textures for sprites: a plain white one (sprites without a
// texture are drawn with their tint), a few white shapes made here for icons
// ("shape:circle", "shape:ring", "shape:rounded"; tinted by the sprite's
// colour), and image files named by sprites' texture names, looked up in a
// content folder (PNG or BMP, read through SDL2_image). A name that cannot be loaded is reported once and
// drawn plain. Needs a current context.
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  void setFolder(std::string dir) { folder_ = std::move(dir); }   ///< where texture names are looked up
  unsigned white();                                               ///< 1 x 1 white texture
  /// Texture of a name (a path, or a file in the folder, as named or with ".png" or ".bmp" added);
  /// 0 when it cannot be loaded.
  unsigned byName(const std::string& name);
  /// RGBA rows (top row first) of an image file (PNG, BMP); false when it cannot be read. No context needed.
  static bool loadPixels(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
  /// A texture from RGBA rows (top row first), linear filtering, clamped edges.
  static unsigned upload(int width, int height, const uint8_t* rgba);
  /// RGBA pixels (size x size, white with shaped alpha) of a "shape:" name; empty for another name.
  static std::vector<uint8_t> shapePixels(const std::string& name, int size);
  void release();                       ///< deletes every texture

 private:
  std::string folder_ = "content/textures";
  unsigned white_ = 0;
  std::unordered_map<std::string, unsigned> named_;
  std::set<std::string> missing_;
};

}  // namespace plat
