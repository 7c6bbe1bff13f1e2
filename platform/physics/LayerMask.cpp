/*
 * Translates between layer names and bit indices through one table shared by the whole process,
 * and combines named layers into a mask.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/base/Log.h"

namespace plat {

namespace {
std::array<std::string, LayerMask::kLayerCount>& names() {
  // Built on the first call, so static initialisers elsewhere can use it in any order. Indices not
  // assigned here start out unnamed.
  static std::array<std::string, LayerMask::kLayerCount> n = [] {
    std::array<std::string, LayerMask::kLayerCount> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}
}  // namespace

int LayerMask::nameToLayer(const std::string& name) {
  // Without this test an empty name would match the first unnamed layer.
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i)
    if (names()[i] == name) return i;
  return -1;
}

std::string LayerMask::layerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return "";
  return names()[layer];
}

void LayerMask::setLayerName(int layer, const std::string& name) {
  if (layer < 0 || layer >= kLayerCount) {
    Log::error("LayerMask.setLayerName: layer ", layer, " is out of range 0..31");
    return;
  }
  names()[layer] = name;
}

LayerMask LayerMask::getMask(std::initializer_list<std::string> list) {
  uint32_t v = 0;
  for (const std::string& n : list) {
    const int l = nameToLayer(n);
    if (l < 0) {
      Log::error("LayerMask.getMask: unknown layer name '", n, "'");
      continue;
    }
    // Default (0) and Water (4) give 1 | 16 = 17; repeated names change nothing.
    v |= 1u << l;
  }
  return LayerMask(v);
}

}  // namespace plat
