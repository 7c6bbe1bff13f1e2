#pragma once
// CubeWithScrews: a block of a level's model carrying screw spots. It keeps,
// per child, whether the child is a spot holding a screw and the palette index
// of that screw. This share holds the spot bookkeeping that screws and the
// level setup use; the hinge on the last screw and the fall of an emptied
// block come with the block physics (TryToMakeCubeFall only counts for now).
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"

class CubeWithScrews : public plat::Behaviour {
  PLAT_COMPONENT(CubeWithScrews, plat::Behaviour)

 public:
  using StackColor = Vantorel::StackColors::StackColor;

  std::vector<bool> screws;                      ///< per child: the child is a spot holding a screw
  Vantorel::StackColorsRef stackColors;          ///< palette used to colour the screws
  std::vector<StackColor> stackColorsListOfScrews;  ///< palette index per child
  bool canSwing = true;                          ///< false: never hangs on a last screw
  plat::Ref<plat::GameObject> compoundParent;    ///< compound root made for the block, else null
  int activeSpotsAtLastCheck = -1;               ///< spots still held, counted by the last TryToMakeCubeFall

  /// The palette index list (created empty when missing); content replaces it only outside play.
  std::vector<StackColor>& StackColorsListOfScrews() { return stackColorsListOfScrews; }
  /// Palette index of a spot's screw (by the spot's child index); -1 with a logged error when unknown.
  int GetColorOfScrew(plat::Transform* spot) const;
  /// Palette index stored for a child index; -1 with a logged error for a missing or negative entry.
  int GetColor(int index) const;
  /// Child index of a spot within the block, -1 when it is not a child.
  int GetIndexOfScrewBasedOnScrewParent(plat::Transform* spot) const;
  /// Called after a spot left: counts the spots still held (active children named with "Screw").
  void TryToMakeCubeFall();
  /// Number of active children named with "Screw", and the child index of the last one (-1 when none).
  int countActiveSpots(int* lastIndex = nullptr) const;

  static void registerOps(plat::OpTable<CubeWithScrews>& t);
};
