#pragma once
// LayerMask: a set of the 32 object layers, as used by physics queries and the
// collision matrix, with the project's layer names.
#include <cstdint>
#include <initializer_list>
#include <string>

namespace plat {

struct LayerMask {
  static constexpr int kLayerCount = 32;        ///< layers 0..31
  static constexpr int kIgnoreRaycastLayer = 2;  ///< skipped by default queries

  uint32_t value = 0;  ///< one bit per layer

  constexpr LayerMask() = default;
  constexpr LayerMask(uint32_t v) : value(v) {}                        ///< from a bit mask
  constexpr LayerMask(int v) : value(static_cast<uint32_t>(v)) {}      ///< from a bit mask written as a number
  constexpr bool contains(int layer) const {                          ///< the layer's bit is set (false out of range)
    return layer >= 0 && layer < kLayerCount && (value >> layer) & 1u;
  }
  static constexpr LayerMask all() { return LayerMask(~0u); }          ///< every layer
  static constexpr LayerMask none() { return LayerMask(0u); }          ///< no layer
  static constexpr LayerMask only(int layer) {                        ///< just one layer (empty out of range)
    return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask(0u);
  }

  static int nameToLayer(const std::string& name);                    ///< layer of a name, -1 when unknown
  static std::string layerToName(int layer);                          ///< name of a layer ("" when unnamed)
  static void setLayerName(int layer, const std::string& name);       ///< names a layer (bad index logged)
  static LayerMask getMask(std::initializer_list<std::string> names); ///< mask of named layers (unknown logged)
};

/// Layers that queries test when no mask is given: all but "Ignore Raycast".
inline constexpr LayerMask kDefaultQueryMask{~(1u << LayerMask::kIgnoreRaycastLayer)};

}  // namespace plat
