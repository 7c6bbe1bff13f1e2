#pragma once
// GridChildrenAreSelectable: a cell whose top run can be selected by a tap and
// sent onto another cell by a second tap. The run (pieces of exactly the top
// colour) rises; a tap on an empty cell or one of the same top colour sends
// it there piece by piece; any other cell refuses it.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class GridChildrenAreSelectable : public plat::Behaviour {
  PLAT_COMPONENT(GridChildrenAreSelectable, plat::Behaviour)

 public:
  bool onlyOneCanBeSelectedAtOnce = false;       ///< a tap lifts only the top piece
  plat::Vec3 axisForStackingNextPos{0, 1, 0};
  int leaveEmptyStack = 0;                       ///< empty slots left at the bottom
  float distanceOfStackedObjects = 0.104f;       ///< slot spacing
  std::string paymentFailedAnimName = "NoMatchGridRotate";  ///< clip played when a run is refused
  bool ifFailedThenSelectOtherStack = false;     ///< after a refusal, select the tapped cell's run

  void start() override;
  void onPointerDown() override { OnTap(true); }
  /// A tap on the cell (onCell) or on one of its pieces: select, drop, or send the selection here.
  void OnTap(bool onCell);
  /// Lifts the top run, or lowers it when it is lifted.
  void LevitateChildren();
  /// The second tap with this cell as the target.
  void TryToJump();
  /// Stops the routines of this source cell and sends its top run to the target.
  void StartToJump(GridChildrenAreSelectable* targetGrid);
  plat::Routine Jump(plat::Ref<GridChildrenAreSelectable> targetGrid);
  /// Room below the cell's capacity (the key-locked capacity when areThereLockedSlots).
  bool CanGetMoreStack(bool areThereLockedSlots) const;
  plat::Vec3 GetPos(int posIndex) const;          ///< slot posIndex (child i rests at slot i + 1)
  plat::Vec3 GetNextEmptyPos() const;             ///< the slot of a piece that just joined
  plat::Color GetTopChildColor() const;           ///< first colour in the top child's subtree, white when none
  bool IsLevitating() const;                      ///< a piece of the cell is lifted

  static void registerOps(plat::OpTable<GridChildrenAreSelectable>& t);
};

}  // namespace Vantorel
