/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position for
 * the Transform. The Transform can also be moved from outside, so syncFromTransform compares it
 * with the position last written and adopts a foreign move into the anchored position. Setters
 * sync before they change a field, then call place for this object alone, or refresh to place its
 * rectangle children as well. A root screen canvas is left where it is, since the canvas drives
 * that object.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

namespace plat {

RectTransform* RectTransform::of(GameObject& go) {
  if (auto* r = go.getComponent<RectTransform>()) return r;
  return go.addComponent<RectTransform>();
}

void RectTransform::awake() { place(); }

RectTransform* RectTransform::parentRectTransform() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Rect RectTransform::parentRect() const {
  RectTransform* p = parentRectTransform();
  return p ? p->rect() : Rect();
}

Rect RectTransform::rect() const {
  Rect p = parentRect();
  // The parent's rectangle is worked out the same way, so this climbs until a parent has no
  // RectTransform. With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the
  // width is 800 * 0.5 + 20 = 420; pivot 0.5 puts the left edge at -210.
  Vec2 size = p.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(Vec2(-pivot_.x * size.x, -pivot_.y * size.y), size);
}

Vec2 RectTransform::anchorReference(const Rect& p) const {
  // The pivot picks a point between the two anchors: anchors 0.25 and 0.75 with pivot 0 give 0.25,
  // which in a parent running from -400 to 400 is -200.
  Vec2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return p.min() + p.size() * a;
}

bool RectTransform::drivenByCanvas() const {
  Canvas* c = getComponent<Canvas>();
  return c && c->isEnabled() && c->isRootCanvas() && c->renderMode() != Canvas::RenderMode::WorldSpace;
}

void RectTransform::syncFromTransform() const {
  Vec3 lp = transform().localPosition();
  // Only x and y tell of a foreign move; z is not part of the layout and is just recorded.
  if (placed_ && lp.x == written_.x && lp.y == written_.y) {
    written_.z = lp.z;
    return;
  }
  // First use, or the Transform was moved by other code: adopt its position.
  if (!drivenByCanvas()) {
    // Uses the current anchors and pivot, so it must run before a setter changes them; otherwise
    // the old position would be measured from the new reference point.
    Vec2 ref = anchorReference(parentRect());
    anchoredPos_ = Vec2(lp.x - ref.x, lp.y - ref.y);
  }
  written_ = lp;
  placed_ = true;
}

void RectTransform::place() {
  syncFromTransform();
  if (drivenByCanvas()) return;
  Vec2 ref = anchorReference(parentRect());
  Vec3 lp = transform().localPosition();
  // z is taken from the Transform, so placing never changes depth.
  Vec3 want(ref.x + anchoredPos_.x, ref.y + anchoredPos_.y, lp.z);
  if (want.x != lp.x || want.y != lp.y) transform().setLocalPosition(want);
  written_ = want;
}

void RectTransform::refresh() {
  // This object comes before its children. The walk stops at a child without a RectTransform,
  // because objects below it find no parent rectangle to depend on.
  place();
  for (Transform* c : transform().children())
    if (auto* r = c->gameObject().getComponent<RectTransform>()) r->refresh();
}

void RectTransform::setAnchorMin(const Vec2& v) {
  syncFromTransform();
  anchorMin_ = v;
  refresh();
}

void RectTransform::setAnchorMax(const Vec2& v) {
  syncFromTransform();
  anchorMax_ = v;
  refresh();
}

void RectTransform::setPivot(const Vec2& v) {
  syncFromTransform();
  pivot_ = v;
  refresh();
}

Vec2 RectTransform::anchoredPosition() const {
  syncFromTransform();
  return anchoredPos_;
}

void RectTransform::setAnchoredPosition(const Vec2& v) {
  // Without this sync first, the one inside place could see a moved Transform and overwrite the
  // new value with its position.
  syncFromTransform();
  anchoredPos_ = v;
  // Moving does not change the own rectangle, so the children need no new placing.
  place();
}

Vec3 RectTransform::anchoredPosition3D() const {
  Vec2 a = anchoredPosition();
  return Vec3(a.x, a.y, transform().localPosition().z);
}

void RectTransform::setAnchoredPosition3D(const Vec3& v) {
  syncFromTransform();
  Vec3 lp = transform().localPosition();
  // z goes to the Transform first because place reads it back from there.
  if (lp.z != v.z) transform().setLocalPosition(Vec3(lp.x, lp.y, v.z));
  written_.z = v.z;
  anchoredPos_ = Vec2(v.x, v.y);
  place();
}

void RectTransform::setSizeDelta(const Vec2& v) {
  syncFromTransform();
  sizeDelta_ = v;
  refresh();
}

Vec2 RectTransform::offsetMin() const {
  Vec2 a = anchoredPosition();
  return a - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
  Vec2 a = anchoredPosition();
  return a + sizeDelta_ * (Vec2::one() - pivot_);
}

void RectTransform::setOffsetMin(const Vec2& v) {
  // offsetMin also syncs, so the fields below are up to date. Growing by -d and shifting by the
  // pivot's share keeps offsetMax fixed: with size delta 100, pivot 0.5 and position 0, moving the
  // minimum from -50 to -70 gives size delta 120 and position -10, and the maximum stays 50.
  Vec2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPos_ += d * (Vec2::one() - pivot_);
  refresh();
}

void RectTransform::setOffsetMax(const Vec2& v) {
  Vec2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPos_ += d * pivot_;
  refresh();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
  syncFromTransform();
  int i = axis == Axis::Horizontal ? 0 : 1;
  Vec2 ps = parentRect().size();
  // Takes off what the anchors already span: for 300 in a parent of 800 with anchors half the
  // parent apart, the delta is 300 - 400 = -100.
  sizeDelta_[i] = size - ps[i] * (anchorMax_[i] - anchorMin_[i]);
  refresh();
}

void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  syncFromTransform();
  int i = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
  bool farEdge = edge == Edge::Right || edge == Edge::Top;
  float a = farEdge ? 1.0f : 0.0f;
  anchorMin_[i] = a;
  anchorMax_[i] = a;
  sizeDelta_[i] = size;
  // The position is that of the pivot, measured inward from the edge. Inset 10, size 100 and pivot
  // 0.5 give 60 from the left edge, or -60 from the right.
  anchoredPos_[i] = farEdge ? -inset - size * (1.0f - pivot_[i]) : inset + size * pivot_[i];
  refresh();
}

std::array<Vec3, 4> RectTransform::localCorners() const {
  Rect r = rect();
  return {Vec3(r.xMin(), r.yMin(), 0), Vec3(r.xMin(), r.yMax(), 0), Vec3(r.xMax(), r.yMax(), 0),
          Vec3(r.xMax(), r.yMin(), 0)};
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  std::array<Vec3, 4> c = localCorners();
  const Mat4& m = transform().localToWorldMatrix();
  for (Vec3& p : c) p = m.multiplyPoint3x4(p);
  return c;
}

void RectTransform::getWorldCorners(Vec3 out[4]) const {
  std::array<Vec3, 4> c = worldCorners();
  for (int i = 0; i < 4; ++i) out[i] = c[static_cast<size_t>(i)];
}

void RectTransform::getLocalCorners(Vec3 out[4]) const {
  std::array<Vec3, 4> c = localCorners();
  for (int i = 0; i < 4; ++i) out[i] = c[static_cast<size_t>(i)];
}

}  // namespace plat
