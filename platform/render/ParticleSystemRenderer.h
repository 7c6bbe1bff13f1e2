#pragma once
// ParticleSystemRenderer: the material slots a particle system is drawn with.
#include "platform/render/Renderer.h"

namespace plat {

class ParticleSystemRenderer final : public Renderer {
  PLAT_COMPONENT(ParticleSystemRenderer, Renderer)

 public:
  ParticleSystemRenderer() = default;
  ParticleSystemRenderer(const ParticleSystemRenderer& o) = default;
};

}  // namespace plat
