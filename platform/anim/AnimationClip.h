#pragma once
// AnimationClip: a named, timed set of keyframed curves (local pose,
// activation, colour of the animated object or its descendants) and events.
// Clips are shared assets: content builds one and hands it to any number of
// Animation and Animator components.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/ClipCurve.h"
#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {

class GameObject;

/// What a clip does when its time reaches its length.
enum class WrapMode {
  Once,          ///< stops at the end (the end pose stays applied)
  Loop,          ///< starts over; events fire again each loop
  ClampForever,  ///< keeps playing, holding the end pose
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length = -1, WrapMode wrap = WrapMode::Once);
  /// Shared clip, the usual way to make one.
  static std::shared_ptr<AnimationClip> create(std::string name, float length = -1, WrapMode wrap = WrapMode::Once);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  /// Duration in seconds: the set length, or (when none was set) the time of the last key or event.
  float length() const;
  void setLength(float seconds);                  ///< negative lengths are refused with a log
  WrapMode wrapMode() const { return wrap_; }
  void setWrapMode(WrapMode w) { wrap_ = w; }

  // Keys; `path` addresses a descendant ("a/b") or the animated object itself ("").
  void addPositionKey(const std::string& path, float time, const Vec3& localPosition);
  void addRotationKey(const std::string& path, float time, const Quat& localRotation);
  void addEulerKey(const std::string& path, float time, const Vec3& localEulerDegrees);
  void addScaleKey(const std::string& path, float time, const Vec3& localScale);
  void addActiveKey(const std::string& path, float time, bool active);
  void addColorKey(const std::string& path, float time, const Color& color);
  /// The curve of a property of a path, created when missing.
  ClipCurve& curve(const std::string& path, ClipProperty property);
  const std::vector<ClipCurve>& curves() const { return curves_; }

  /// Adds an event, kept in time order (events at equal times keep the order they were added).
  void addEvent(float time, const std::string& op, const OpArg& arg = {});
  const std::vector<AnimationEvent>& events() const { return events_; }

  /// Applies the pose at `time` (clamped to the clip) to `root` and its descendants; no events.
  void samplePose(GameObject& root, float time) const;
  /// Appends the events with from < time <= to (from <= time when includeFrom), in time order.
  void eventsBetween(float from, float to, bool includeFrom, std::vector<AnimationEvent>& out) const;

 private:
  std::string name_;
  float length_;
  WrapMode wrap_;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace plat
