#pragma once
// ModelManager: swaps a first model for a second once every part of the first
// has been removed.
#include "platform/core/Behaviour.h"

class ModelManager : public plat::Behaviour {
  PLAT_COMPONENT(ModelManager, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> firstModel;   ///< shown first
  plat::Ref<plat::GameObject> secondModel;  ///< shown once the first has no part left
  int totalParts = 0;                       ///< parts of the first model (its child count)
  int removedPartsCount = 0;                ///< parts removed so far

  void start() override;
  /// One part fewer: at the last one the first model is hidden and the second shown.
  void PartRemoved();

  static void registerOps(plat::OpTable<ModelManager>& t);
};
