#pragma once
// ScrewBoxCalculator: an authoring aid that splits a screw total into
// containers of 8, 6 and 4 holes on top of required minimums, and says how
// far the total is from an exact fit.
#include <string>

#include "platform/core/Behaviour.h"

class ScrewBoxCalculator : public plat::Behaviour {
  PLAT_COMPONENT(ScrewBoxCalculator, plat::Behaviour)

 public:
  int totalScrews = 72;          ///< screws to place
  int minBoxes4 = 0;             ///< at least this many 4-hole containers
  int minBoxes6 = 0;             ///< at least this many 6-hole containers
  int minBoxes8 = 0;             ///< at least this many 8-hole containers
  int totalBoxesUsed = 0;        ///< result: containers in all
  int boxes4 = 0;                ///< result: 4-hole containers
  int boxes6 = 0;                ///< result: 6-hole containers
  int boxes8 = 0;                ///< result: 8-hole containers
  std::string message;           ///< result: fit notice
  bool updateCalculation = false;  ///< request: calculate on the next frame (then cleared)

  void update() override;  ///< serves updateCalculation
  void Calculate();        ///< fills the results from the total and the minimums

  static void registerOps(plat::OpTable<ScrewBoxCalculator>& t);
};
