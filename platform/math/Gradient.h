#pragma once
// Gradient: a colour over 0..1 given by keys (time, colour); between two keys
// the colour blends linearly, before the first and after the last it is that
// key's colour. Without keys it is white.
#include <vector>

#include "platform/math/Color.h"

namespace plat {

class Gradient {
 public:
  struct Key {
    float time;   ///< 0..1
    Color color;
  };

  Gradient() = default;
  Gradient(std::initializer_list<Key> keys) { setKeys(keys); }  ///< from keys in any order
  /// Two keys: `from` at 0 and `to` at 1.
  static Gradient between(const Color& from, const Color& to) { return {{0, from}, {1, to}}; }

  void setKeys(std::vector<Key> keys);                       ///< replaces the keys (times clamped to 0..1, sorted)
  const std::vector<Key>& keys() const { return keys_; }     ///< sorted by time
  Color evaluate(float t) const;                             ///< colour at t (clamped to 0..1)

 private:
  std::vector<Key> keys_;
};

}  // namespace plat
