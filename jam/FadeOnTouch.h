#pragma once
// FadeOnTouch: on a model part; while the player presses it, it turns
// see-through so the screws behind it can be seen.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"

namespace plat {
class Material;
class Renderer;
}

class FadeOnTouch : public plat::Behaviour {
  PLAT_COMPONENT(FadeOnTouch, plat::Behaviour)

 public:
  using Mat = std::shared_ptr<plat::Material>;
  float transparentAlpha = 0.45f;
  float normalAlpha = 1;
  std::vector<plat::Ref<plat::Renderer>> renderers;
  std::vector<Mat> opaqueMats;       ///< one copy per renderer
  std::vector<Mat> transparentMats;  ///< one transparent copy per renderer

  void start() override;
  void onPointerDown() override;
  void onPointerUp() override;
  void ApplyOn();   ///< the transparent look
  void ApplyOff();  ///< the opaque look
  void ApplyMaterials(const std::vector<Mat>& mats, float alpha);
  static void MakeMaterialTransparent(plat::Material& mat, float alpha);
  static void registerOps(plat::OpTable<FadeOnTouch>& t);
};
