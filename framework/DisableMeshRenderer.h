#pragma once
// DisableMeshRenderer: keeps its object's renderer switched off.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Renderer;
}

namespace Vantorel {

class DisableMeshRenderer : public plat::Behaviour {
  PLAT_COMPONENT(DisableMeshRenderer, plat::Behaviour)

 public:
  plat::Ref<plat::Renderer> m_Renderer;  ///< taken when created

  void awake() override;
  void update() override;  ///< switches the renderer off
};

}  // namespace Vantorel
