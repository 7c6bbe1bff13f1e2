#pragma once
// OccupiedGrid: the occupied / locked state of a cell (markers come with the grid generator).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class OccupiedGrid : public plat::Behaviour {
  PLAT_COMPONENT(OccupiedGrid, plat::Behaviour)

 public:
  bool occupied = false;         ///< the cell carries an occupied or locked marker
  bool canDealToThisGrid = true;  ///< dealing may put cards here
  bool IsOccupied() const { return occupied; }
  bool CanDealCard() const { return canDealToThisGrid; }
};

}  // namespace Vantorel
