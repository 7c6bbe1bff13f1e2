#pragma once
// ContainerHolesHolder: one row of screw holes with a reserved flag per hole.
// Every coloured container is one (its colour is a palette index) and so is
// the buffer row. Holes past the visible count stay hidden until the drill
// reveals them. A container also carries a lid and paints its body from the
// palette. The colour-rush flight and auto-collect come with colour rush.
#include <string>
#include <vector>

#include "framework/StackColors.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace plat {
class MeshRenderer;
}
namespace Vantorel {
class ColorManager;
}
class ScrewForJam;

class ContainerHolesHolder : public plat::Behaviour {
  PLAT_COMPONENT(ContainerHolesHolder, plat::Behaviour)

 public:
  std::string holeNameIdentifier = "HolePrefab";        ///< a direct child whose name contains this is a hole
  int defaultVisibleHoleCount = 5;                      ///< holes shown at start; later ones are hidden
  plat::Ref<plat::Transform> door;                      ///< the lid; made from the level's template when missing
  plat::Vec3 openAngle{0, 0, -160};                     ///< local Euler angles of an opened lid
  std::vector<plat::Ref<plat::Transform>> holes;        ///< visible holes, in order
  std::vector<bool> holeStatus;                         ///< parallel to holes: true = reserved
  std::vector<plat::Ref<plat::Transform>> hiddenHoles;  ///< holes not shown yet, in order
  plat::Vec3 shakeAmount{0.025f, 0.025f, 0.025f};       ///< amplitude of the drill's shake
  float shakeDuration = 1.5f;                           ///< duration of the drill's shake
  std::vector<plat::Ref<plat::MeshRenderer>> boxSides;  ///< body renderers coloured from the palette
  int materialIndex = 0;                                ///< slot coloured on boxSides[0]
  int topMaterialIndex = 0;                             ///< slot coloured on the other boxSides
  bool moveFrom = false;                                ///< the lid was made from the template (slides shut)
  plat::Ref<plat::GameObject> wheelEffect;              ///< colour-rush driving effect
  bool isProcessed = false;                             ///< colour rush: auto-collect has run
  bool isReach = false;                                 ///< colour rush: arrived in its slot
  std::vector<plat::Ref<Vantorel::ColorManager>> colorManagers;     ///< colouring components below, inactive too
  std::vector<plat::Ref<plat::Transform>> screwsAddedToThisContainer;  ///< screws seated in this row
  std::vector<plat::Ref<plat::Transform>> fullyInsertedScrews;      ///< seated screws in seating order
  Vantorel::StackColorsRef stackColorsAsset;            ///< the palette
  Vantorel::StackColors::StackColor stackColor = Vantorel::StackColors::StackColor::Blue;  ///< palette index

  void awake() override;  ///< collects colorManagers
  void start() override;  ///< InitializeHoles while playing
  void onPointerTap() override;  ///< a queued container tapped while the drone is armed goes to the drone

  // Hole flags.
  void InitializeHoles();                    ///< splits the hole children into visible and hidden holes
  plat::Transform* GetNextEmptyHole() const; ///< the first free hole, or null
  bool ReserveNextEmptyHole();               ///< reserves the first free hole; false when none
  bool UnReserveHole(plat::Transform* hole); ///< frees a reserved hole of this row; false otherwise
  int NonColorHolesCount() const;            ///< index of the first free hole, 0 when none is free
  void CleanerPowerUP();                     ///< frees every hole, refreshing the buffer warning
  int ReservedHoleCount() const;             ///< number of reserved holes
  bool HasFreeHole() const { return GetNextEmptyHole() != nullptr; }  ///< some visible hole is free
  int HoleIndex(const plat::Transform* hole) const;  ///< index of a visible hole, -1 when not in this row
  bool IsHoleReserved(const plat::Transform* hole) const;  ///< the hole is in this row and reserved

  // Seated screws.
  void AddScrew(plat::Transform* screw);                 ///< records a screw that seated here
  bool DoesHaveScrew(const plat::Transform* screw) const;///< the screw seated here
  int GetFullyInsertedScrewCount() const { return static_cast<int>(fullyInsertedScrews.size()); }
  ScrewForJam* GetLastScrew() const;                     ///< the screw seated last, or null

  // Colour.
  plat::Color GetContainerColor() const;  ///< palette colour of stackColor; white when outside the palette
  void ColorizeManually();                ///< paints the body and the colouring components
  void SetColor() { ColorizeManually(); } ///< same as ColorizeManually
  void CheckColor();                      ///< lets every colouring component re-apply its saved colour

  // Lid.
  void CloseDoor();    ///< shows the lid and shuts it
  void DisableDoor();  ///< hides the lid

  // Drill.
  bool ShowNextHiddenHoleWithLimit();                  ///< the drill on this row
  void ShowHoleWithScale(plat::Transform* hole);       ///< reveals one hole
  void InstantiateDrillForSpecialHole(int index);      ///< a fresh drill object on the display
  void Shake_delay();                                  ///< the drill's shake (delayed call)
  void Auto_close_popup();                             ///< hides the drill hint
  void LayOutHoles();                                  ///< lets the row's SpaceChildrenEvenly lay it out

  // Colour rush.
  void ShowWheelEffect();                              ///< wheel effect on, off again 1 s later
  void HideWheelEffect();                              ///< wheel effect off 0.5 s later
  /// Flies the container into the slot (0.65 s, scaled to 0.65, lid opened), arriving 0.6 s later.
  void MoveToTarget(plat::Transform* targetPosition, const std::vector<plat::Ref<ContainerHolesHolder>>& currentAvalableHoles);
  plat::Routine AutoUnScrew();                         ///< auto-collect: claims uncovered screws of its colour
  void MovetoTargetPoint() {}                          ///< does nothing
  std::vector<plat::Ref<ScrewForJam>> currentScrews;   ///< screws claimed by the auto-collect
  bool _isGetFill = false;                             ///< the auto-collect claimed a screw
  bool findNewScrew = false;                           ///< the last auto-collect found a screw

  /// The row a hole belongs to (its parent's row), or null for a hole that is gone or not in a row.
  static ContainerHolesHolder* RowOfHole(const plat::Transform* hole);
  static void registerOps(plat::OpTable<ContainerHolesHolder>& t);

 private:
  plat::Routine ShowHoleWithScaleAfterDelay(plat::Ref<plat::Transform> hole, plat::Ref<plat::GameObject> drillObject,
                                            float delay, plat::Ref<plat::Transform> moveTarget);
  void refreshWarning() const;  // the manager's buffer warning
  plat::Routine EffectDelay(float delay, bool isActive);
  plat::Routine MoveSelectedContainer(plat::Ref<plat::Transform> targetPosition);
  plat::Routine UnscrewAll();
};
