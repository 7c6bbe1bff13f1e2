#pragma once
// ModelSwitcher: shows the models of a level one after another. The current
// model stays until every screw it held sits in a container or the buffer
// row; then it is hidden and the next one is shown, and the screws-left
// label is counted again.
#include <vector>

#include "platform/core/Behaviour.h"

class ScrewForJam;
class ScrewsLeftCounter;

class ModelSwitcher : public plat::Behaviour {
  PLAT_COMPONENT(ModelSwitcher, plat::Behaviour)

 public:
  std::vector<plat::Ref<plat::GameObject>> models;          ///< the level's models, shown one at a time
  plat::Ref<plat::GameObject> nonColoredHolesHolder;         ///< the buffer row's object
  int currentModelIndex = 0;                                 ///< the model being played
  std::vector<plat::Ref<ScrewForJam>> screwsInCurrentModel;  ///< screws of the current model not yet gone
  plat::Ref<ScrewsLeftCounter> screwsLeftCounter;            ///< the scene's label counter (first frame)

  void start() override;
  void update() override;
  /// Shows model index only and collects the screws in its active part.
  void ActivateModel(int index);
  /// True when every listed screw sits in a hole row (a container or the buffer row); true when none is left.
  bool AllScrewsFromCurrentModelPlaced();

  static void registerOps(plat::OpTable<ModelSwitcher>& t);
};
