#pragma once
// CreatorNutSpawner: the nut spawner of a cell on a nut board edited in the
// level creator. A click on its cell stacks a nut of the current colour on
// it; the mouse wheel over its cell steps the colour of its top nut through
// the palette (and the current colour with it). Only a cell that still has
// its in-world button is edited: the creator's copies lose theirs.
#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class CreatorNutSpawner : public plat::Behaviour {
  PLAT_COMPONENT(CreatorNutSpawner, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> nutPrefab;  ///< the template of a nut (with a palette ColorManager)
  StackColorsRef palette;
  int colorIndex = 0;                     ///< palette index of the next nut
  float distanceOfStackedObjects = 0.104f;
  int maxNuts = 8;                        ///< nuts a spawner holds at most

  void update() override;
  /// Stacks a nut of the current colour on top (nothing when full, or without a template).
  void AddNut();
  /// Destroys the top nut, if any.
  void RemoveTopNut();
  /// The top nut's colour one palette step up (positive) or down, wrapping; the current colour follows.
  void StepColor(float direction);
  bool IsEdited() const;  ///< it sits on a cell that still has its in-world button
  static void registerOps(plat::OpTable<CreatorNutSpawner>& t);

 private:
  plat::GameObject* topNut() const;
};

}  // namespace Vantorel
