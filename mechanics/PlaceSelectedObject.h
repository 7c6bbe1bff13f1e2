#pragma once
// PlaceSelectedObject: the level creator's placing tool. A selected template
// is created in the current layer and follows the pointer on a snap grid; the
// right button turns it by 45 degrees, the wheel steps its palette colour, and
// a left release drops it.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"

namespace Vantorel {

class LayersManager;

class PlaceSelectedObject : public plat::Behaviour {
  PLAT_COMPONENT(PlaceSelectedObject, plat::Behaviour)

 public:
  plat::LayerMask mouseRaycastLayer = plat::LayerMask::all();  ///< what the pointer ray may hit
  float gridSnapAmount = 0.1f;                                 ///< snap step of x and y
  plat::Vec3 placementOffset;                                  ///< of a new object from the tool
  plat::Ref<plat::GameObject> specificObjectToPlacePrefab;     ///< template of SelectSpecificObject
  plat::Vec3 rotateSpecificObjectAfterRotation;                ///< Euler turn of that object
  std::vector<plat::Ref<plat::GameObject>> objectsPrefabsList; ///< templates of SelectObject
  plat::Ref<plat::GameObject> currentlySelectedObject;         ///< the object held and not yet released
  bool canPlace = false;                                       ///< a release may drop the held object
  bool isPlacingSpecificObject = false;
  float rotationSpeed = 220;                                   ///< degrees per second
  float targetRotationZ = 0;                                   ///< a multiple of 45 degrees
  float scaleStep = 0.1f, minScale = 0.5f, maxScale = 2;       ///< read by no operation
  plat::Ref<LayersManager> layerManager;                       ///< found on the first frame

  void start() override;
  /// Follows the pointer, turns, recolours and drops the held object (nothing when none is held).
  void update() override;
  /// Holds a new instance of objectsPrefabsList[index] (a bad index is logged and ignored).
  void SelectObject(int indexOfObject);
  /// Holds a new instance of specificObjectToPlacePrefab, turned by its rotation.
  void SelectSpecificObject();
  void CanPlaceObject() { canPlace = true; }
  bool IsPlacingObject() const { return static_cast<bool>(currentlySelectedObject); }  ///< an object is held
  plat::GameObject* GetCurrentlySelectedObject() const { return currentlySelectedObject.get(); }
  /// v rounded to a multiple of step (halves to even); v itself for a step of 0 or less.
  static float Snap(float v, float step);
  static void registerOps(plat::OpTable<PlaceSelectedObject>& t);

 private:
  void hold(const plat::GameObject& tmpl, bool specific);
  void stepColour(bool up);
};

}  // namespace Vantorel
