/*
 * Draws the current runtime's canvases as batched triangles. draw sorts the root canvases, picks a
 * viewport and matrix for each, gathers its graphics with collect, sorts them and hands them to
 * drawImage or drawText, which place corners with the graphic's transform and feed the shared
 * stream. viewport_ and viewProj_ must be set before a canvas's graphics are drawn, since drawText
 * measures pixels through them. Depth writing stays off meanwhile, so drawing order decides which
 * graphic covers another.
 */
#include "platform/desktop/InterfaceDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlStream.h"
#include "platform/desktop/TextCache.h"
#include "platform/desktop/TextureCache.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace plat {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

// Where a ray from c at angle a (degrees) leaves the rectangle.
Vec2 edgeHit(const Rect& r, const Vec2& c, float a) {
  // t becomes the distance to the nearest side the ray heads for. From the centre (2, 1) of a 4 x
  // 2 rectangle at the origin, angle 0 gives t = 2 and the hit (4, 1). Components near zero are
  // skipped to avoid dividing by them.
  Vec2 d(std::cos(a * kDeg), std::sin(a * kDeg));
  float t = 1e30f;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (t > 1e29f) t = 0;
  return {c.x + d.x * t, c.y + d.y * t};
}

void addQuad(std::vector<Vec2>& out, float x0, float y0, float x1, float y1) {
  // Two triangles that share the diagonal from (x0, y0) to (x1, y1).
  out.insert(out.end(), {{x0, y0}, {x0, y1}, {x1, y1}, {x0, y0}, {x1, y1}, {x1, y0}});
}

}  // namespace

std::vector<Vec2> InterfaceDrawer::fillTriangles(const Image& img, const Rect& r) {
  std::vector<Vec2> out;
  // Only Filled images use fillAmount; other types count as full.
  float f = img.imageType() == Image::Type::Filled ? img.fillAmount() : 1.0f;
  if (f <= 0) return out;
  if (f >= 1 || img.imageType() != Image::Type::Filled) {
    addQuad(out, r.xMin(), r.yMin(), r.xMax(), r.yMax());
    return out;
  }
  int origin = img.fillOrigin();
  switch (img.fillMethod()) {
    case Image::FillMethod::Horizontal:
      // Origin 1 fills from the right: with xMin 0, width 200 and f 0.25 the quad spans 150 to
      // 200, otherwise 0 to 50.
      if (origin == 1) addQuad(out, r.xMax() - r.width * f, r.yMin(), r.xMax(), r.yMax());
      else addQuad(out, r.xMin(), r.yMin(), r.xMin() + r.width * f, r.yMax());
      return out;
    case Image::FillMethod::Vertical:
      if (origin == 1) addQuad(out, r.xMin(), r.yMax() - r.height * f, r.xMax(), r.yMax());
      else addQuad(out, r.xMin(), r.yMin(), r.xMax(), r.yMin() + r.height * f);
      return out;
    default:
      break;
  }
  // Radial fills: a fan around the centre, an edge's middle or a corner, swept from the origin side.
  Vec2 c;
  float start = 0, sweep = 0;
  bool cw = img.fillClockwise();
  if (img.fillMethod() == Image::FillMethod::Radial360) {
    static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    c = r.center();
    // The mask keeps the index within the four entries, so origin 5 acts as 1.
    start = starts[origin & 3];
    sweep = 360 * f;
  } else if (img.fillMethod() == Image::FillMethod::Radial180) {
    // Origin edges bottom, left, top, right; the fan opens toward the rectangle.
    static const float inward[4] = {90, 0, -90, 180};
    const Vec2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                          {r.xMax(), r.center().y}};
    c = mids[origin & 3];
    // The fan begins along the edge, 90 degrees off the inward direction. Bottom origin,
    // clockwise: it starts at 90 + 90 = 180 and reaches 0 when full.
    start = inward[origin & 3] + (cw ? 90.0f : -90.0f);
    sweep = 180 * f;
  } else {
    // Origin corners bottom-left, top-left, top-right, bottom-right.
    static const float inward[4] = {45, -45, -135, 135};
    const Vec2 corners[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    c = corners[origin & 3];
    // Bottom-left, clockwise: it starts at 45 + 45 = 90, up the left side, and reaches 0, along
    // the bottom, when full.
    start = inward[origin & 3] + (cw ? 45.0f : -45.0f);
    sweep = 90 * f;
  }
  // Angles grow counter-clockwise with y up, so a clockwise sweep is negative.
  if (cw) sweep = -sweep;
  // Each step covers at most 4 degrees: a sweep of 90 gives ceil(22.5) = 23 triangles.
  int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(sweep) / 4.0f)));
  Vec2 prev = edgeHit(r, c, start);
  for (int i = 1; i <= steps; ++i) {
    Vec2 p = edgeHit(r, c, start + sweep * static_cast<float>(i) / static_cast<float>(steps));
    out.insert(out.end(), {c, prev, p});
    prev = p;
  }
  return out;
}

// Divides clip coordinates by w, unless w is almost 0, and maps -1..1 onto the viewport: x = 0 in
// a viewport 800 wide starting at 0 gives 0.5 * 800 = 400.
Vec2 InterfaceDrawer::toPixels(const Vec3& w) const {
  Vec4 c = viewProj_ * Vec4(w.x, w.y, w.z, 1.0f);
  float iw = std::fabs(c.w) > 1e-8f ? 1.0f / c.w : 1.0f;
  return {viewport_.x + (c.x * iw * 0.5f + 0.5f) * viewport_.width,
          viewport_.y + (c.y * iw * 0.5f + 0.5f) * viewport_.height};
}

// Walks parents before children and numbers each enabled graphic through the shared depth, so
// children and later siblings come out on top within one order. An inactive object ends the walk
// for its whole subtree.
void InterfaceDrawer::collect(Transform& t, int order, int& depth, std::vector<Item>& out) {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // order is a by-value parameter, so an override reaches this object and its descendants but not
  // its siblings.
  if (auto* c = go.getComponent<Canvas>(); c && c->isEnabled() && c->overrideSorting() && !c->isRootCanvas())
    order = c->sortingOrder();
  for (Graphic* g : go.getComponents<Graphic>())
    if (g->isEnabled()) out.push_back({g, order, depth++});
  for (Transform* child : t.children()) collect(*child, order, depth, out);
}

void InterfaceDrawer::draw(int targetWidth, int targetHeight) {
  Runtime& rt = Runtime::current();
  struct Root {
    Canvas* canvas;
    Camera* camera;
  };
  std::vector<Root> roots;
  for (Canvas* c : Canvas::rootCanvases(rt)) {
    c->refreshIfChanged();
    roots.push_back({c, c->eventCamera()});
  }
  // Camera and world canvases first, overlays over them; then sortingOrder (later on top).
  std::stable_sort(roots.begin(), roots.end(), [](const Root& a, const Root& b) {
    bool ao = a.camera == nullptr, bo = b.camera == nullptr;
    if (ao != bo) return bo;
    return a.canvas->sortingOrder() < b.canvas->sortingOrder();
  });

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const Root& root : roots) {
    if (root.camera) {
      viewport_ = root.camera->pixelRect();
      viewProj_ = root.camera->projectionMatrix() * root.camera->worldToCameraMatrix();
    } else {
      viewport_ = Rect(0, 0, static_cast<float>(targetWidth), static_cast<float>(targetHeight));
      // One unit is one pixel here; the wide depth range keeps elements with a z offset from being
      // clipped.
      viewProj_ = Mat4::ortho(0, viewport_.width, 0, viewport_.height, -100000, 100000);
    }
    if (viewport_.width <= 0 || viewport_.height <= 0) continue;
    glViewport(static_cast<int>(viewport_.x), static_cast<int>(viewport_.y), static_cast<int>(viewport_.width),
               static_cast<int>(viewport_.height));
    // A world canvas sits among the world's objects; screen canvases lie over them.
    bool world = root.canvas->renderMode() == Canvas::RenderMode::WorldSpace;
    if (world) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    std::vector<Item> items;
    int depth = 0;
    collect(root.canvas->transform(), root.canvas->sortingOrder(), depth, items);
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.order != b.order) return a.order < b.order;
      return a.depth < b.depth;
    });
    stream_.begin(viewProj_);
    for (const Item& it : items) {
      if (auto* img = dynamic_cast<Image*>(it.graphic)) drawImage(*img);
      else if (auto* txt = dynamic_cast<Text*>(it.graphic)) drawText(*txt);
    }
    // GL applies viewport and depth test when drawing, not when batching, so this comes before the
    // next canvas changes them.
    stream_.flush();
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void InterfaceDrawer::drawImage(Image& img) {
  Color c = img.shownColor();
  if (c.a <= 0.001f) return;
  RectTransform* rt = img.rectTransform();
  Rect r = rt->rect();
  auto sprite = img.sprite();
  unsigned tex = 0;
  if (sprite) {
    tex = textures_.byName(sprite->texture());
    // Without a texture, the sprite's tint colours the plain white fill instead.
    if (!tex) c = c * sprite->tint();
    if (img.preserveAspect() && sprite->size().x > 0 && sprite->size().y > 0 && r.width > 0 && r.height > 0) {
      float want = sprite->size().x / sprite->size().y;
      Vec2 ctr = r.center();
      // Shrinks the side that is too long: a 200 x 100 rectangle with a square sprite becomes 100
      // x 100 around the same centre.
      if (r.width / r.height > want) r.width = r.height * want;
      else r.height = r.width / want;
      r.setCenter(ctr);
    }
  }
  const Mat4& m = img.transform().localToWorldMatrix();
  std::vector<Vec2> tris = fillTriangles(img, r);
  stream_.setTexture(tex);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    GlStream::Vertex v[3];
    for (int k = 0; k < 3; ++k) {
      const Vec2& p = tris[i + static_cast<size_t>(k)];
      // v runs down while y runs up, so the top edge gets v = 0. Coordinates are relative to the
      // full rectangle, so a partial fill reveals part of the picture instead of squeezing it.
      Vec2 uv = r.width > 0 && r.height > 0 ? Vec2((p.x - r.xMin()) / r.width, 1 - (p.y - r.yMin()) / r.height)
                                            : Vec2(0, 0);
      v[k] = GlStream::vertex(m.multiplyPoint3x4({p.x, p.y, 0}), c, uv);
    }
    stream_.triangle(v[0], v[1], v[2]);
  }
}

void InterfaceDrawer::drawText(Text& txt) {
  Color c = txt.shownColor();
  if (c.a <= 0.001f) return;
  std::string s = txt.plainText();
  if (s.empty() || !text_.isOpen()) return;
  RectTransform* rt = txt.rectTransform();
  Rect r = rt->rect();
  const Mat4& m = txt.transform().localToWorldMatrix();
  // Pixels per rectangle unit, from the rectangle's size on the target.
  Vec2 p0 = toPixels(m.multiplyPoint3x4({r.xMin(), r.yMin(), 0}));
  Vec2 p1 = toPixels(m.multiplyPoint3x4({r.xMin(), r.yMax(), 0}));
  Vec2 p2 = toPixels(m.multiplyPoint3x4({r.xMax(), r.yMin(), 0}));
  // A rectangle 50 units high that covers 100 pixels gives 2. Width serves when the height is
  // almost 0.
  float ppu = r.height > 1e-4f ? (p1 - p0).magnitude() / r.height
              : r.width > 1e-4f ? (p2 - p0).magnitude() / r.width
                                : 0.0f;
  // The negated test also rejects NaN.
  if (!(ppu > 0)) return;
  // Letters are made at their size on the target: font size 14 at 2 pixels per unit asks for 28.
  int px = std::clamp(static_cast<int>(std::lround(txt.fontSize() * ppu)), 4, 512);
  int wrap = static_cast<int>((p2 - p0).magnitude());
  // Alignment 7 gives column 1 and row 2, centred at the bottom.
  int a = static_cast<int>(txt.alignment());
  int col = a % 3, row = a / 3;  // column: left, centre, right; row: upper, middle, lower
  // Lines wrap at the rectangle's width; a rectangle narrower than a letter does not wrap at all.
  TextCache::Label label = text_.get(s, px, wrap >= px ? wrap : 0, col);
  if (!label.texture) return;
  // Converts label pixels back to rectangle units, which the transform scales up again: 120 pixels
  // at ppu 2 are 60 units.
  float w = static_cast<float>(label.width) / ppu, h = static_cast<float>(label.height) / ppu;
  float x0 = col == 0 ? r.xMin() : col == 1 ? r.center().x - w * 0.5f : r.xMax() - w;
  float y1 = row == 0 ? r.yMax() : row == 1 ? r.center().y + h * 0.5f : r.yMin() + h;
  float x1 = x0 + w, y0 = y1 - h;
  stream_.setTexture(label.texture);
  // Corners run from bottom-left by way of top-left; v goes from 1 to 0 so that the label's first
  // row lands at the top.
  stream_.quad(m.multiplyPoint3x4({x0, y0, 0}), m.multiplyPoint3x4({x0, y1, 0}), m.multiplyPoint3x4({x1, y1, 0}),
               m.multiplyPoint3x4({x1, y0, 0}), c, {0, 1}, {1, 0});
}

}  // namespace plat
