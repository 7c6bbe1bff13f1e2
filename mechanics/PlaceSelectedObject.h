#pragma once
// PlaceSelectedObject: the level creator's placing tool. Here only whether it
// holds an object; selecting and placing come with the level creator.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class PlaceSelectedObject : public plat::Behaviour {
  PLAT_COMPONENT(PlaceSelectedObject, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> currentlySelectedObject;  ///< the object held and not yet released

  bool IsPlacingObject() const { return static_cast<bool>(currentlySelectedObject); }  ///< an object is held
  plat::GameObject* GetCurrentlySelectedObject() const { return currentlySelectedObject.get(); }
};

}  // namespace Vantorel
