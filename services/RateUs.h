#pragma once
// RateUs: the rating popup. It asks until the player agrees once; agreeing
// stores the answer at once, durably, and opens the store page.
#include "platform/core/Behaviour.h"

class RateUs : public plat::Behaviour {
  PLAT_COMPONENT(RateUs, plat::Behaviour)

 public:
  static inline plat::Ref<RateUs> Instance;
  plat::Ref<plat::GameObject> mainObject;  ///< the popup

  void awake() override { Instance = this; }
  void ShowRateUs();  ///< opens the popup unless the player already agreed
  void OnRate();      ///< the rate button
  void Close();       ///< the close button
  static void registerOps(plat::OpTable<RateUs>& t);
};
