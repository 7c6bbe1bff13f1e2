#pragma once
// SetConstantTrailWidth: scales its trail's width with its parent's x scale,
// so trails of scaled pieces keep their look.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class TrailRenderer;
}

namespace Vantorel {

class SetConstantTrailWidth : public plat::Behaviour {
  PLAT_COMPONENT(SetConstantTrailWidth, plat::Behaviour)

 public:
  float defaultTrailWidth = 0.8f;
  float defaultParentXScale = 0.3946016f;
  plat::Ref<plat::TrailRenderer> trail;  ///< the own trail, taken on the first frame

  /// With a parent: start width := defaultTrailWidth x parent's local x scale / defaultParentXScale;
  /// end width 0.
  void start() override;
};

}  // namespace Vantorel
