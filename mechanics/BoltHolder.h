#pragma once
// BoltHolder: a bolt placed by the level creator. Its children are the bolt's
// variants, one active at a time; while the placing tool holds it, the mouse
// wheel with Ctrl held steps through them. Outside creator mode it removes
// itself, leaving the variant shown. With no variants or no colours the steps
// do nothing.
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace Vantorel {

class PlaceSelectedObject;

class BoltHolder : public plat::Behaviour {
  PLAT_COMPONENT(BoltHolder, plat::Behaviour)

 public:
  StackColorsRef color;                      ///< the palette
  plat::Ref<plat::GameObject> boltNutPrefab;
  std::vector<plat::Color> colorsToChooseFrom;
  int currentIndex = 0;
  plat::Ref<PlaceSelectedObject> objectPlacer;

  void start() override;
  void update() override;
  /// All variants off, then the next (positive value) or previous one on.
  void ActivateChild(float scrollDirection);
  /// Shows variant `index` alone (an index without a child shows the first).
  void ShowVariant(int index);
  /// One colour up or down; every child with a renderer takes it.
  void ChangeChildrenColor(float scrollDirection);
  /// The index one step up or down in a ring of `count` (0 for an empty ring).
  static int Step(int index, int count, float direction);
  static void registerOps(plat::OpTable<BoltHolder>& t);
};

}  // namespace Vantorel
