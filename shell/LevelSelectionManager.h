#pragma once
// LevelSelectionManager: level selection per mode. The chosen mode stays
// readable after the selection scene is gone.
#include "platform/core/Behaviour.h"

class LevelSelectionManager : public plat::Behaviour {
  PLAT_COMPONENT(LevelSelectionManager, plat::Behaviour)

 public:
  static inline plat::Ref<LevelSelectionManager> instance;
  static inline int theme_sel = -1;  ///< chosen mode; -1 until level selection has chosen
  void awake() override { instance = this; }
  /// The chosen mode, or the stored "Theme_select" when no selection was made in this run.
  static int CurrentTheme();
};
