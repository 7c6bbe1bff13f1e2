#pragma once
// TrailColorChanger: gives its trail the gradient that belongs to the
// material of the nearest renderer at or above it.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Gradient.h"
#include "platform/render/Material.h"

namespace Vantorel {

class TrailColorChanger : public plat::Behaviour {
  PLAT_COMPONENT(TrailColorChanger, plat::Behaviour)

 public:
  std::vector<plat::Gradient> colors;                       ///< one per material
  std::vector<std::shared_ptr<plat::Material>> materials;   ///< same order and length

  /// The first i whose material name is contained in the renderer's material name gives the
  /// trail colors[i]; nothing without a trail, a renderer or a match.
  void start() override;
};

}  // namespace Vantorel
