/*
 * Stores keyframe curves and timed events, and writes the pose for a given time onto an object and
 * its children. The key methods all go through curve(), which keeps one curve per path and
 * property and packs every kind of value into a Vec4; samplePose() unpacks it by property. Events
 * are kept sorted by time, which length() and eventsBetween() rely on.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

#include "platform/anim/AnimationModule.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace plat {

// Any negative length is stored as -1, which makes length() work it out from the content.
AnimationClip::AnimationClip(std::string name, float length, WrapMode wrap)
    : name_(std::move(name)), length_(length < 0 ? -1.0f : length), wrap_(wrap) {}

std::shared_ptr<AnimationClip> AnimationClip::create(std::string name, float length, WrapMode wrap) {
  return std::make_shared<AnimationClip>(std::move(name), length, wrap);
}

// With no set length, the later of the last key and the last event counts: keys up to 1.2 and an
// event at 1.5 give 1.5. An empty clip gives 0.
float AnimationClip::length() const {
  if (length_ >= 0) return length_;
  float end = 0;
  for (const ClipCurve& c : curves_) end = std::max(end, c.lastTime());
  if (!events_.empty()) end = std::max(end, events_.back().time);
  return end;
}

void AnimationClip::setLength(float seconds) {
  if (seconds < 0) {
    Log::error("clip '", name_, "': negative length ", seconds, " refused");
    return;
  }
  length_ = seconds;
}

// The reference holds only until another curve is added, as the vector may move; use it at once,
// as the key methods do.
ClipCurve& AnimationClip::curve(const std::string& path, ClipProperty property) {
  for (ClipCurve& c : curves_)
    if (c.property() == property && c.path() == path) return c;
  curves_.emplace_back(path, property);
  return curves_.back();
}

void AnimationClip::addPositionKey(const std::string& path, float time, const Vec3& p) {
  curve(path, ClipProperty::LocalPosition).addKey(time, Vec4(p, 0));
}

void AnimationClip::addRotationKey(const std::string& path, float time, const Quat& q) {
  Quat n = q.normalized();
  curve(path, ClipProperty::LocalRotation).addKey(time, Vec4(n.x, n.y, n.z, n.w));
}

void AnimationClip::addEulerKey(const std::string& path, float time, const Vec3& e) {
  curve(path, ClipProperty::LocalEuler).addKey(time, Vec4(e, 0));
}

void AnimationClip::addScaleKey(const std::string& path, float time, const Vec3& s) {
  curve(path, ClipProperty::LocalScale).addKey(time, Vec4(s, 0));
}

void AnimationClip::addActiveKey(const std::string& path, float time, bool active) {
  curve(path, ClipProperty::Active).addKey(time, Vec4(active ? 1.0f : 0.0f, 0, 0, 0));
}

void AnimationClip::addColorKey(const std::string& path, float time, const Color& c) {
  curve(path, ClipProperty::Color).addKey(time, Vec4(c.r, c.g, c.b, c.a));
}

void AnimationClip::addEvent(float time, const std::string& op, const OpArg& arg) {
  if (op.empty()) {
    Log::error("clip '", name_, "': event without an operation name refused");
    return;
  }
  // Inserting after equal times keeps events of the same moment in the order they were added.
  auto it = std::upper_bound(events_.begin(), events_.end(), time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, AnimationEvent{time, op, arg});
}

void AnimationClip::samplePose(GameObject& root, float time) const {
  // Time is clamped, not wrapped: 2 on a clip of 1.5 gives the pose at 1.5. Looping has to be
  // worked out by the caller.
  const float t = std::clamp(time, 0.0f, length());
  Ref<GameObject> self(root);
  for (const ClipCurve& c : curves_) {
    if (!self) return;  // a colour setter or activation change destroyed the object
    Transform* target = c.path().empty() ? &root.transform() : root.transform().find(c.path());
    if (!target) {
      // A missing child costs only its own curve; the remaining ones are still applied.
      AnimationModule::reportOnce("clip '" + name_ + "' on '" + root.name() + "': no child at path '" + c.path() + "'");
      continue;
    }
    const Vec4 v = c.evaluate(t);
    switch (c.property()) {
      case ClipProperty::LocalPosition: target->setLocalPosition(v.xyz()); break;
      // Normalized again, since a value between two unit keys need not have unit length.
      case ClipProperty::LocalRotation: target->setLocalRotation(Quat(v.x, v.y, v.z, v.w).normalized()); break;
      case ClipProperty::LocalEuler: target->setLocalEulerAngles(v.xyz()); break;
      case ClipProperty::LocalScale: target->setLocalScale(v.xyz()); break;
      case ClipProperty::Active: {
        // Activity is keyed as 1 or 0, so values above one half count as on. It is set only on a
        // change, not at every sample.
        const bool on = v.x > 0.5f;
        if (target->gameObject().activeSelf() != on) target->gameObject().setActive(on);
        break;
      }
      case ClipProperty::Color: AnimationModule::applyColor(target->gameObject(), Color(v.x, v.y, v.z, v.w)); break;
    }
  }
}

void AnimationClip::eventsBetween(float from, float to, bool includeFrom, std::vector<AnimationEvent>& out) const {
  for (const AnimationEvent& e : events_) {
    if (e.time > to) break;
    if (e.time > from || (includeFrom && e.time == from)) out.push_back(e);
  }
}

}  // namespace plat
