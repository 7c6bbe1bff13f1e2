#pragma once
// TextCache: labels rasterised with a TrueType font (SDL2_ttf) into GPU
// textures, white glyphs on transparent so the label's colour tints them.
// Textures are kept by text, pixel size, wrap width and alignment, and
// dropped when unused for a while. Needs a current context.
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace plat {

class TextCache {
 public:
  struct Label {
    unsigned texture = 0;  ///< 0 when nothing could be drawn
    int width = 0;         ///< pixels
    int height = 0;
  };

  TextCache() = default;
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// Opens the font file; false with the reason in error.
  bool open(const std::string& fontPath, std::string& error);
  bool isOpen() const { return opened_; }
  /// The label's texture: text at a pixel size, wrapped at wrapWidth pixels (0 = no wrap), lines aligned
  /// 0 left, 1 centre, 2 right.
  Label get(const std::string& text, int pixelSize, int wrapWidth, int align);
  int lineHeight(int pixelSize);            ///< height of one line at a pixel size
  void endFrame();                          ///< drops labels unused for a few seconds
  void release();                       ///< frees every GL object (and the font)

 private:
  void* font(int pixelSize);                // TTF_Font of that size (opened on demand)
  struct Entry {
    Label label;
    int64_t lastFrame = 0;
  };
  std::string path_;
  bool opened_ = false;
  bool ttfStarted_ = false;
  std::map<int, void*> fonts_;
  std::map<std::tuple<std::string, int, int, int>, Entry> labels_;
  int64_t frame_ = 0;
};

}  // namespace plat
