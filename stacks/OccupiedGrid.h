#pragma once
// OccupiedGrid: the blocked state of a cell. A blocked cell carries a marker
// child, "occupied" (a plain obstacle) or "locked" (with a cover bought with
// template money). One-shot request flags add or remove the marker in the
// next frame.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class Dropdown;
}

namespace Vantorel {

class OccupiedGrid : public plat::Behaviour {
  PLAT_COMPONENT(OccupiedGrid, plat::Behaviour)

 public:
  enum class LockType : int { Locked = 0, Occupied = 1 };
  plat::Vec3 occupiedOffset;           ///< added to a new marker's world position
  bool setGridOccupied = false;        ///< one-shot request: add a marker
  bool setGridFree = false;            ///< one-shot request: remove the marker (served first)
  LockType lockType = LockType::Occupied;
  plat::Ref<plat::GameObject> lockedGridPrefab, occupiedGridPrefab;
  bool canDealToThisGrid = true;       ///< dealing may put cards here
  bool canOverwriteValuesByUI = true;
  plat::Event<> OnOverwriteValue;

  void update() override;
  bool IsOccupied() const { return GetOccupiedChildGrid() != nullptr; }  ///< the cell has a marker
  plat::GameObject* GetOccupiedChildGrid() const;  ///< the first marker child, or null
  bool CanDealCard() const { return canDealToThisGrid; }
  /// Destroys the given cover object (when given) and asks for the cell to be freed.
  void UnlockThisGrid(plat::GameObject* buyableGrid);
  void ReverseGridOccupy();
  void OverwriteValue_LockType(plat::Dropdown* dropdown);
  static void registerOps(plat::OpTable<OccupiedGrid>& t);
};

}  // namespace Vantorel
