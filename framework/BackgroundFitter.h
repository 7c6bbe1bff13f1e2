#pragma once
// BackgroundFitter: scales a unit-sized background every frame so that it
// fills the view of an orthographic camera.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Camera;
}

namespace Vantorel {

class BackgroundFitter : public plat::Behaviour {
  PLAT_COMPONENT(BackgroundFitter, plat::Behaviour)

 public:
  plat::Ref<plat::Camera> targetCamera;

  void lateUpdate() override;
};

}  // namespace Vantorel
