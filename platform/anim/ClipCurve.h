#pragma once
// ClipCurve: the keyframes of one animated property of one object of a clip,
// addressed by a path relative to the animated object ("" is the object itself,
// "a/b" a descendant). Values are four floats whose meaning depends on the
// property; between keys they are interpolated linearly (rotations spherically,
// activation holds the last key).
#include <string>
#include <vector>

#include "platform/math/Vec4.h"

namespace plat {

/// What a curve drives on its target object.
enum class ClipProperty {
  LocalPosition,  ///< xyz: local position
  LocalRotation,  ///< xyzw: local rotation as a quaternion (spherical interpolation)
  LocalEuler,     ///< xyz: local Euler angles in degrees (interpolated as angles)
  LocalScale,     ///< xyz: local scale
  Active,         ///< x: the object's own active switch (x > 0.5 is on; steps, no blending)
  Color,          ///< rgba: the object's colour, written through the animation module's colour setter
};

class ClipCurve {
 public:
  /// One keyframe.
  struct Key {
    float time;   ///< seconds from the clip start
    Vec4 value;   ///< value at that time
  };

  ClipCurve(std::string path, ClipProperty property);

  const std::string& path() const { return path_; }            ///< target relative to the animated object
  ClipProperty property() const { return property_; }          ///< what the curve drives
  const std::vector<Key>& keys() const { return keys_; }       ///< keys in time order
  void addKey(float time, const Vec4& value);                  ///< inserts in time order (a key at an existing time replaces it)
  float lastTime() const;                                      ///< time of the last key (0 when none)
  Vec4 evaluate(float time) const;                             ///< value at a time, held before the first and after the last key

 private:
  std::string path_;
  ClipProperty property_;
  std::vector<Key> keys_;
};

}  // namespace plat
