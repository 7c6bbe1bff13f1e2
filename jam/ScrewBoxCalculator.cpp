/*
 * Splits totalScrews into containers: the required minimums are taken off first, then Calculate
 * fills the rest greedily from 8 holes down to 4. Setting updateCalculation makes update run it
 * once.
 */
#include "jam/ScrewBoxCalculator.h"

#include <algorithm>

#include "platform/base/Log.h"

void ScrewBoxCalculator::registerOps(plat::OpTable<ScrewBoxCalculator>& t) {
  t.add("Calculate", &ScrewBoxCalculator::Calculate);
}

void ScrewBoxCalculator::update() {
  if (!updateCalculation) return;
  updateCalculation = false;
  Calculate();
}

void ScrewBoxCalculator::Calculate() {
  if (minBoxes4 < 0 || minBoxes6 < 0 || minBoxes8 < 0) {
    plat::Log::error("ScrewBoxCalculator '", name(), "': negative minimums (", minBoxes4, ", ", minBoxes6, ", ",
                     minBoxes8, ") count as 0");
    // Written back to the fields; a minimum of -2 four-hole containers would otherwise add 8
    // screws to the rest.
    minBoxes4 = std::max(0, minBoxes4);
    minBoxes6 = std::max(0, minBoxes6);
    minBoxes8 = std::max(0, minBoxes8);
  }
  boxes4 = minBoxes4;
  boxes6 = minBoxes6;
  boxes8 = minBoxes8;
  const int rest = totalScrews - 4 * minBoxes4 - 6 * minBoxes6 - 8 * minBoxes8;
  if (rest > 0) {
    // Largest containers first; the remainder takes at most one 6-hole and one 4-hole container.
    boxes8 += rest / 8;
    // With no minimums, 70 screws give eight 8-hole containers and r = 6, which one 6-hole
    // container takes.
    int r = rest % 8;
    if (r >= 6) {
      boxes6 += 1;
      r -= 6;
    }
    if (r >= 4) {
      boxes4 += 1;
      r -= 4;
    }
    totalBoxesUsed = boxes4 + boxes6 + boxes8;
    // From 1 to 3 screws are left without a container, and totalBoxesUsed does not count one for
    // them: 73 gives 9 containers and asks for 3 more.
    if (r > 0) {
      message = "Need " + std::to_string(4 - r) + " more screws to fill last box.";
      return;
    }
  } else {
    totalBoxesUsed = minBoxes4 + minBoxes6 + minBoxes8;
  }
  const int capacity = 4 * boxes4 + 6 * boxes6 + 8 * boxes8;
  message = totalScrews < capacity ? "Remove " + std::to_string(capacity - totalScrews) + " screws to fit exactly."
                                   : "Perfect fit!";
}
