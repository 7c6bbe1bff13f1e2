/*
 * Holds an object's local pose and its place in the tree, and works out the world pose on demand.
 * Setters store local values and call markDirty, which flags the subtree; the next world read goes
 * through updateWorld, which refreshes the ancestors first. World-space setters convert to the
 * parent's space and end in the local ones. Child lists may hold null gaps after a removal, so
 * code that needs indices closes them first.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

// Takes only the local pose from the source; parent, children and watchers are not carried over,
// so a copy must be linked into its own tree.
Transform::Transform(const Transform& o) : Component(o), lpos_(o.lpos_), lrot_(o.lrot_), lscale_(o.lscale_) {}

Transform::~Transform() {
  if (movedSlot_ >= 0) gameObject().runtime().forgetMoved(*this);  // listed only once attached
}

// Watchers are counted, so several users can watch one transform and each must switch off once; a
// surplus off is ignored.
void Transform::watchMoves(bool on) {
  if (on) ++watchers_;
  else if (watchers_ > 0) --watchers_;
}

namespace {
uint64_t g_transformChanges = 0;  // lets the physics world skip its scan when nothing moved
uint64_t g_parentChanges = 0;     // lets it skip looking for colliders' bodies when nothing was re-parented
}  // namespace

uint64_t Transform::globalChangeCount() { return g_transformChanges; }
uint64_t Transform::hierarchyChangeCount() { return g_parentChanges; }
void Transform::parentChanged() { ++g_parentChanges; }

void Transform::markDirty() {
  // The counters rise even when the transform is already dirty, so repeated changes without a read
  // in between still show.
  ++changes_;
  ++g_transformChanges;
  if (watchers_ > 0 && movedSlot_ < 0) gameObject().runtime().noteMoved(*this);
  if (dirty_) return;  // a dirty transform's descendants are dirty already
  dirty_ = true;
  for (Transform* c : children_)
    if (c) c->markDirty();
}

void Transform::addChild(Transform& c) {
  c.childSlot_ = static_cast<int>(children_.size());
  children_.push_back(&c);
}

// Leaves a null gap found through the stored slot, so no search is needed. With 8 children, four
// removals leave gaps (4 * 2 is not above 8) and the fifth compacts the list to 3.
void Transform::removeChild(Transform& c) {
  const int slot = c.childSlot_;
  c.childSlot_ = -1;
  // The slot counts only if it really points at c, so a transform not in this list removes
  // nothing.
  if (slot < 0 || static_cast<size_t>(slot) >= children_.size() || children_[static_cast<size_t>(slot)] != &c) return;
  children_[static_cast<size_t>(slot)] = nullptr;
  if (++childGaps_ * 2 > children_.size()) compactChildren();
}

// Closes the gaps in place, keeping the order, and renumbers childSlot_, which removeChild and
// siblingIndex rely on.
void Transform::compactChildren() const {
  size_t w = 0;
  for (Transform* c : children_) {
    if (!c) continue;
    c->childSlot_ = static_cast<int>(w);
    children_[w++] = c;
  }
  children_.resize(w);
  childGaps_ = 0;
}

void Transform::updateWorld() const {
  if (!dirty_) return;
  Mat4 local = Mat4::trs(lpos_, lrot_, lscale_);
  // Reading the parent cleans it first, so a clean transform never sits under a dirty one; the
  // early return in markDirty depends on this.
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Rotation is composed from quaternions, not extracted from the matrix, which also carries
    // scale.
    wrot_ = parent_->rotation() * lrot_;
  } else {
    world_ = local;
    wrot_ = lrot_;
  }
  dirty_ = false;
}

void Transform::setLocalPosition(const Vec3& p) { lpos_ = p; markDirty(); }
void Transform::setLocalRotation(const Quat& q) { lrot_ = q.normalized(); markDirty(); }
void Transform::setLocalScale(const Vec3& s) { lscale_ = s; markDirty(); }

const Mat4& Transform::localToWorldMatrix() const { updateWorld(); return world_; }
Mat4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vec3 Transform::position() const {
  const Mat4& m = localToWorldMatrix();
  return Vec3(m.at(0, 3), m.at(1, 3), m.at(2, 3));
}

// Under an unrotated parent at x = 10 with scale 2, world x = 14 is stored as local x = 2.
void Transform::setPosition(const Vec3& p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

Quat Transform::rotation() const { updateWorld(); return wrot_; }

void Transform::setRotation(const Quat& q) {
  setLocalRotation(parent_ ? Quat::inverse(parent_->rotation()) * q : q);
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) { setPosition(p); setRotation(q); }

// Multiplies the scales up the chain per axis and ignores rotations, so it is only approximate
// when a rotated child sits under a non-uniform scale.
Vec3 Transform::lossyScale() const {
  Vec3 s = lscale_;
  for (Transform* p = parent_; p; p = p->parent_) s = Vec3::scale(s, p->lscale_);
  return s;
}

void Transform::setForward(const Vec3& f) { setRotation(Quat::lookRotation(f, Vec3::up())); }
void Transform::setUp(const Vec3& u) { setRotation(Quat::fromToRotation(Vec3::up(), u)); }
void Transform::setRight(const Vec3& r) { setRotation(Quat::fromToRotation(Vec3::right(), r)); }

void Transform::translate(const Vec3& d, Space s) {
  // A Self move is turned by the rotation but not scaled, so its length stays in world units.
  setPosition(position() + (s == Space::Self ? transformDirection(d) : d));
}

void Transform::rotate(const Vec3& eulerDeg, Space s) {
  Quat q = Quat::euler(eulerDeg);
  // Multiplying on the right turns about the transform's own axes, on the left about the world's.
  if (s == Space::Self) setLocalRotation(lrot_ * q);
  else setRotation(q * rotation());
}

void Transform::rotate(const Vec3& axis, float deg, Space s) {
  if (s == Space::Self) setLocalRotation(lrot_ * Quat::angleAxis(deg, axis));
  else setRotation(Quat::angleAxis(deg, axis) * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float deg) {
  Quat q = Quat::angleAxis(deg, axis);
  // The offset from the point is swung round it: from (1, 0, 0), 180 degrees about y at the origin
  // gives (-1, 0, 0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
  Vec3 d = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (d.sqrMagnitude() < 1e-12f) return;
  setRotation(Quat::lookRotation(d, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const { return worldToLocalMatrix().multiplyPoint3x4(p); }
Vec3 Transform::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::inverseTransformDirection(const Vec3& d) const { return Quat::inverse(rotation()) * d; }
Vec3 Transform::transformVector(const Vec3& v) const { return localToWorldMatrix().multiplyVector(v); }
Vec3 Transform::inverseTransformVector(const Vec3& v) const { return worldToLocalMatrix().multiplyVector(v); }

void Transform::setParent(Transform* p, bool worldStays) {
  gameObject().runtime().reparent(*this, p, worldStays);
}

Transform* Transform::child(size_t i) const {
  closeChildGaps();
  if (i >= children_.size()) {
    Log::error("child index ", i, " out of range on '", name(), "' (", children_.size(), " children)");
    return nullptr;
  }
  return children_[i];
}

// Matches one path part per level among direct children and takes the first match without
// backtracking: if two children are named A and only the second holds B, "A/B" gives null.
Transform* Transform::find(const std::string& path) const {
  const Transform* cur = this;
  size_t start = 0;
  while (cur) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (Transform* c : cur->children())
      if (!c->gameObject().pendingDestroy() && c->name() == part) { next = c; break; }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// Depth first: a child's whole subtree is searched before its next sibling, and an object awaiting
// destruction is skipped with everything below it.
Transform* Transform::findDeep(const std::string& n) const {
  for (Transform* c : children()) {
    if (c->gameObject().pendingDestroy()) continue;
    if (c->name() == n) return c;
    if (Transform* d = c->findDeep(n)) return d;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  if (parent_) {
    parent_->closeChildGaps();
    return std::max(childSlot_, 0);
  }
  const std::vector<Transform*>& sib = gameObject().runtime().rootsOf(gameObject());
  auto it = std::find(sib.begin(), sib.end(), this);
  return it == sib.end() ? 0 : static_cast<int>(it - sib.begin());
}

void Transform::setSiblingIndex(int i) {
  if (parent_) parent_->closeChildGaps();
  std::vector<Transform*>& sib = parent_ ? parent_->children_ : gameObject().runtime().rootsOf(gameObject());
  auto it = std::find(sib.begin(), sib.end(), this);
  if (it == sib.end()) return;
  sib.erase(it);
  // Clamped after the removal, so the index refers to the list without this transform: in A, B, C,
  // moving A to 1 gives B, A, C.
  i = std::clamp(i, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + i, this);
  // Every slot is rewritten, since the erase and insert may have shifted any entry between the two
  // places.
  for (size_t j = 0; j < sib.size(); ++j) (parent_ ? sib[j]->childSlot_ : sib[j]->rootSlot_) = static_cast<int>(j);
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }

void Transform::detachChildren() {
  // Iterates a copy, because each setParent takes a child out of the list.
  std::vector<Transform*> copy = children();
  for (Transform* c : copy) c->setParent(nullptr, true);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// The walk starts at this transform itself, so it counts as its own child.
bool Transform::isChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

}  // namespace plat
