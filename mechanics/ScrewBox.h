#pragma once
// ScrewBox: a box held by bolts. The bolts touching it in the first 0.3 s hold
// it; a box with fewer than two is removed then, and it bursts (its child 0,
// the debris, is set free) when bolts leaving the board take it below two.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class BoltMover;

class ScrewBox : public plat::Behaviour {
  PLAT_COMPONENT(ScrewBox, plat::Behaviour)

 public:
  static constexpr float kCollectSeconds = 0.3f;  ///< holding bolts are collected this long
  static constexpr float kDebrisLifetime = 3;     ///< seconds the debris lives

  std::vector<plat::Ref<BoltMover>> holdingBolts;
  bool canAddHoldingBolts = true;

  void start() override;
  void onTriggerEnter(plat::Collider& other) override;
  void StopAddingHoldingBolts();                 ///< fixes the list; fewer than 2 removes the box
  void RemoveHoldingBolt(BoltMover* boltToRemove);  ///< fewer than 2 left: the box bursts
  static void registerOps(plat::OpTable<ScrewBox>& t);

 private:
  void showMesh(bool on);
};

}  // namespace Vantorel
