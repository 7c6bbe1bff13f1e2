#pragma once
// InterfaceDrawer: draws the interface over the world: camera and world
// canvases through their cameras, then screen overlay canvases, each in
// sortingOrder and hierarchy order (later is on top), as the pointer ray cast
// orders them. Images show a sprite or a solid colour, filled in part when
// they are filled images; texts are rasterised with the font; canvas groups'
// alpha fades everything below them. Needs a current context.
#include <vector>

#include "platform/math/Mat4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class Camera;
class Graphic;
class GlStream;
class Image;
class TextCache;
class Text;
class TextureCache;
class Transform;

class InterfaceDrawer {
 public:
  InterfaceDrawer(GlStream& stream, TextureCache& textures, TextCache& text)
      : stream_(stream), textures_(textures), text_(text) {}

  /// Draws every enabled root canvas of the current runtime onto a target of that size.
  void draw(int targetWidth, int targetHeight);
  /// Local points of a filled image's shown part as triangles (three points each) inside rect.
  static std::vector<Vec2> fillTriangles(const Image& img, const Rect& rect);

 private:
  struct Item {
    Graphic* graphic;
    int order;
    int depth;
  };
  void collect(Transform& t, int order, int& depth, std::vector<Item>& out);
  void drawImage(Image& img);
  void drawText(Text& txt);
  Vec2 toPixels(const Vec3& world) const;   // a world point as target pixels (origin bottom-left)

  GlStream& stream_;
  TextureCache& textures_;
  TextCache& text_;
  Mat4 viewProj_;
  Rect viewport_;
};

}  // namespace plat
