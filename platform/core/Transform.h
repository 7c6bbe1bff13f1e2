#pragma once
// Transform: position, rotation and scale of an object and its place in the
// hierarchy (ordered children). World values are cached and recomputed when
// the transform or a parent changes. Y up, Z forward, left-handed.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Mat4.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {

enum class Space { World, Self };

class Transform final : public Component {
  PLAT_COMPONENT(Transform, Component)

 public:
  Transform() = default;
  Transform(const Transform& o);  ///< copies the local pose only; hierarchy is rebuilt by the copier
  ~Transform() override;

  // Local pose.
  Vec3 localPosition() const { return lpos_; }
  void setLocalPosition(const Vec3& p);
  Quat localRotation() const { return lrot_; }
  void setLocalRotation(const Quat& q);
  Vec3 localEulerAngles() const { return lrot_.eulerAngles(); }
  void setLocalEulerAngles(const Vec3& e) { setLocalRotation(Quat::euler(e)); }
  Vec3 localScale() const { return lscale_; }
  void setLocalScale(const Vec3& s);

  // World pose.
  Vec3 position() const;
  void setPosition(const Vec3& p);
  Quat rotation() const;
  void setRotation(const Quat& q);
  Vec3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vec3& e) { setRotation(Quat::euler(e)); }
  Vec3 lossyScale() const;                      ///< world scale ignoring skew
  void setPositionAndRotation(const Vec3& p, const Quat& q);
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  void setForward(const Vec3& f);               ///< looks along f keeping world up
  void setUp(const Vec3& u);                    ///< rotates so that up points along u
  void setRight(const Vec3& r);                 ///< rotates so that right points along r
  const Mat4& localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;

  // Motion helpers.
  void translate(const Vec3& d, Space s = Space::Self);
  void rotate(const Vec3& eulerDeg, Space s = Space::Self);
  void rotate(const Vec3& axis, float deg, Space s = Space::Self);
  void rotateAround(const Vec3& point, const Vec3& axis, float deg);
  void lookAt(const Vec3& target, const Vec3& worldUp = Vec3::up());

  // Conversions.
  Vec3 transformPoint(const Vec3& p) const;
  Vec3 inverseTransformPoint(const Vec3& p) const;
  Vec3 transformDirection(const Vec3& d) const;        ///< rotation only
  Vec3 inverseTransformDirection(const Vec3& d) const;
  Vec3 transformVector(const Vec3& v) const;           ///< rotation and scale
  Vec3 inverseTransformVector(const Vec3& v) const;

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Re-parents (null = scene root); keeps the world pose when worldStays, else the local pose.
  void setParent(Transform* p, bool worldStays = true);
  size_t childCount() const { closeChildGaps(); return children_.size(); }
  Transform* child(size_t i) const;                    ///< null (with a log) when out of range
  const std::vector<Transform*>& children() const { closeChildGaps(); return children_; }  ///< in order
  Transform* find(const std::string& path) const;      ///< direct child by name, or "a/b/c" path
  Transform* findDeep(const std::string& name) const;  ///< first descendant of that name, depth first
  int siblingIndex() const;
  void setSiblingIndex(int i);                         ///< clamped to the sibling range
  void setAsFirstSibling() { setSiblingIndex(0); }
  void setAsLastSibling();
  void detachChildren();                               ///< every child to the scene root
  Transform* root();                                   ///< topmost ancestor (self when a root)
  bool isChildOf(const Transform& other) const;        ///< self or a descendant of other
  uint64_t changeCount() const { return changes_; }    ///< grows whenever the world pose may have changed
  static uint64_t globalChangeCount();                 ///< grows whenever any transform's pose may have changed
  static uint64_t hierarchyChangeCount();              ///< grows whenever any transform changes parent
  /// Counts a system that follows this transform's moves (on) or stops following them (off); while
  /// one does, each change of its world pose lists it once in its runtime's moved list
  /// (Runtime::takeMovedTransforms), so the system need not check every transform it follows.
  void watchMoves(bool on);

 private:
  friend class Runtime;
  void markDirty();
  static void parentChanged();  // counted by hierarchyChangeCount
  void updateWorld() const;
  void addChild(Transform& c);           // appends c, noting its slot
  void removeChild(Transform& c);        // leaves a gap at c's slot: no search, no shift
  void closeChildGaps() const { if (childGaps_) compactChildren(); }
  void compactChildren() const;          // closes the gaps, keeping order, and renumbers the slots
  void clearChildren() { children_.clear(); childGaps_ = 0; }

  // What a setter touches lies side by side at the front (tweens write thousands a frame).
  Vec3 lpos_{0, 0, 0};
  Quat lrot_ = Quat::identity();
  Vec3 lscale_{1, 1, 1};
  uint64_t changes_ = 0;
  mutable bool dirty_ = true;
  Transform* parent_ = nullptr;
  // Removed children leave null gaps, closed before anyone reads the list, so destroying many
  // children of one parent one at a time costs no search and no shift per child.
  mutable std::vector<Transform*> children_;
  mutable uint32_t childGaps_ = 0;
  mutable int childSlot_ = -1;  // position in its parent's child list while it has a parent
  int rootSlot_ = -1;  // position in its scene's root list while a root
  int movedSlot_ = -1;  // position in the runtime's moved list while listed
  uint16_t watchers_ = 0;
  mutable Mat4 world_;
  mutable Quat wrot_;
};

}  // namespace plat
