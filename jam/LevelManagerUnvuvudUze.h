#pragma once
// LevelManagerUnvuvudUze: the level setup of a jam level. This share answers
// which screws are still on the model; the container colouring, the shuffles
// and the level builder come with the level setup.
#include <vector>

#include "platform/core/Behaviour.h"

class ScrewForJam;

class LevelManagerUnvuvudUze : public plat::Behaviour {
  PLAT_COMPONENT(LevelManagerUnvuvudUze, plat::Behaviour)

 public:
  static inline plat::Ref<LevelManagerUnvuvudUze> instance;  ///< the level scene's setup
  plat::Ref<plat::Transform> containerHolder;                ///< parent of the level's containers
  plat::Ref<plat::Transform> bigCubesHolder;                 ///< parent of the model's blocks

  void awake() override { instance = this; }
  /// For every active block under bigCubesHolder, in hierarchy order, the screw of each child
  /// flagged as holding one. Empty without bigCubesHolder. Valid for the current frame.
  std::vector<ScrewForJam*> CurrentScrews() const;
};
