#pragma once
// RectTransform: the interface layout of an object, kept beside its Transform.
// It holds anchors (fractions of the parent rectangle), a pivot, an anchored
// position and a size delta, computes the object's rectangle in its own local
// space and places the object's Transform inside the parent rectangle. Code
// that moves the Transform directly is seen on the next read of the anchored
// position.
#include <array>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class RectTransform final : public Component {
  PLAT_COMPONENT(RectTransform, Component)

 public:
  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;

  static RectTransform* of(GameObject& go);            ///< the object's rectangle transform, added when missing

  Vec2 anchorMin() const { return anchorMin_; }         ///< lower-left anchor, fraction of the parent rectangle
  void setAnchorMin(const Vec2& v);
  Vec2 anchorMax() const { return anchorMax_; }         ///< upper-right anchor, fraction of the parent rectangle
  void setAnchorMax(const Vec2& v);
  Vec2 pivot() const { return pivot_; }                 ///< fraction of the own rectangle the position refers to
  void setPivot(const Vec2& v);                         ///< keeps the anchored position (the rectangle moves)
  Vec2 anchoredPosition() const;                        ///< pivot relative to the anchor reference point
  void setAnchoredPosition(const Vec2& v);
  Vec3 anchoredPosition3D() const;                      ///< anchored position plus the local z
  void setAnchoredPosition3D(const Vec3& v);
  Vec2 sizeDelta() const { return sizeDelta_; }         ///< size minus the span between the anchors
  void setSizeDelta(const Vec2& v);
  Vec2 offsetMin() const;                               ///< lower-left corner relative to the lower-left anchor
  void setOffsetMin(const Vec2& v);
  Vec2 offsetMax() const;                               ///< upper-right corner relative to the upper-right anchor
  void setOffsetMax(const Vec2& v);
  void setSizeWithCurrentAnchors(Axis axis, float size);  ///< makes the rectangle that wide or tall
  /// Anchors to one parent edge at an inset from it with the given size along that axis.
  void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  Rect rect() const;                                    ///< own rectangle in local space (origin at the pivot)
  Rect parentRect() const;                              ///< parent rectangle in the parent's local space
  std::array<Vec3, 4> localCorners() const;             ///< bottom-left, top-left, top-right, bottom-right
  std::array<Vec3, 4> worldCorners() const;             ///< the same corners in world space
  void getWorldCorners(Vec3 out[4]) const;              ///< writes the four world corners
  void getLocalCorners(Vec3 out[4]) const;              ///< writes the four local corners

  void refresh();                                       ///< re-places this object and its rectangle children
  void awake() override;

private:
  friend class Canvas;  // a root screen canvas sets its own rectangle
  RectTransform* parentRectTransform() const;
  Vec2 anchorReference(const Rect& parent) const;       ///< the point anchoredPosition is measured from
  bool drivenByCanvas() const;                          ///< a root screen canvas places this object itself
  void syncFromTransform() const;
  void place();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  mutable Vec2 anchoredPos_{0, 0};
  Vec2 sizeDelta_{100, 100};
  mutable Vec3 written_{0, 0, 0};                       // local position last written by place()
  mutable bool placed_ = false;
};

}  // namespace plat
