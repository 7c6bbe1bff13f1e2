#pragma once
// ShowcaseParent: the root of one puzzle template. It carries the in-game-mode
// flag (play, or editing in the level creator) and answers questions about all
// active pieces below it. The template kind is read from substrings of the
// root object's name.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace Vantorel {

class GridChildrenAreSelectable;

class ShowcaseParent : public plat::Behaviour {
  PLAT_COMPONENT(ShowcaseParent, plat::Behaviour)

 public:
  bool ifFailedThenSelectOtherStack = false;
  bool isInGameMode = true;

  void SetGameMode(bool isGameMode) { isInGameMode = isGameMode; }
  bool IsInGameMode() const { return isInGameMode; }
  bool IsAnyStackJumping() const;       ///< any piece jump below is jumping
  bool IsSelectableLevitating() const;  ///< any selectable piece below is lifted
  bool IsAnyStackRotating() const;      ///< any constant spinner below is spinning
  plat::Color GetLevitatingColor() const;  ///< colour of the first lifted piece, white when none
  GridChildrenAreSelectable* GetTempSelectedGridStack() const;  ///< cell of the first lifted piece
  std::vector<GridChildrenAreSelectable*> GetActiveGrids() const;  ///< cells whose slot is free
  std::vector<GridChildrenAreSelectable*> GetActiveGridsWhichCanBeDealtCardToo() const;
  void SetLevitatingToFalseInAllChildren();  ///< inactive pieces included

  /// The nearest template root at or above an object, or null.
  static ShowcaseParent* Find(const plat::Component& from);
  /// True when the nearest template root is in game mode, or when there is none.
  static bool InGameMode(const plat::Component& from);

  static void registerOps(plat::OpTable<ShowcaseParent>& t);

 private:
  std::vector<GridChildrenAreSelectable*> freeGrids(bool dealableOnly) const;
};

}  // namespace Vantorel
