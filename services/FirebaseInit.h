#pragma once
// FirebaseInit: the analytics facade of the game. This share sends the level
// events; the start-up continuation and the share event come with the
// analytics services.
#include "platform/core/Behaviour.h"

class FirebaseInit : public plat::Behaviour {
  PLAT_COMPONENT(FirebaseInit, plat::Behaviour)

 public:
  static inline plat::Ref<FirebaseInit> instance;
  void awake() override { instance = this; }
  void LevelStart(int level);  ///< "level_start" with "level"
  void LvelUp(int level);      ///< "level_up" with "level"
};
