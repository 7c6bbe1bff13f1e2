#pragma once
// ColorChoseHandler: the colour-rush container chooser; its presence marks colour rush (the drive comes with colour rush).
#include "platform/core/Behaviour.h"



class ColorChoseHandler : public plat::Behaviour {
  PLAT_COMPONENT(ColorChoseHandler, plat::Behaviour)

 public:
  static inline plat::Ref<ColorChoseHandler> Instance;  ///< present in colour-rush levels only
  void awake() override { Instance = this; }
};


