#pragma once
// BoxJumpController: the box board: three lines of slots seen from the front.
// Tapping a box of the middle line sends it on an arc to the first free slot
// of the top (front) line and brings the reserve box behind it up. Boxes of
// the top line are filled from the fronts of the conveyor belts by matching
// passes, one can per belt per box and pass, leftmost belt first.
#include <string>
#include <vector>

#include "framework/StackColors.h"
#include "mechanics/LineBox.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class ConveyorBelt;

class BoxJumpController : public plat::Behaviour {
  PLAT_COMPONENT(BoxJumpController, plat::Behaviour)

 public:
  static constexpr float kCanInterval = 0.05f;  ///< wait after a can is sent, before the next belt

  plat::Ref<plat::Transform> topLineHolder, middleLineHolder, bottomLineHolder;
  float jumpHeight = 2;
  float jumpDuration = 1;
  std::string jumpToMiddleLineAnimName = "BoxJump_ToMiddle";
  std::string jumpToFrontLineAnimName = "BoxJump_ToFront";
  bool updateBoxes = false;  ///< editor request: rebuild the boxes from the presence lists
  std::vector<LineBox> middleLineBoxPresence, bottomLineBoxPresence;
  plat::Ref<plat::GameObject> boxPrefab;
  StackColorsRef stackColors;
  std::vector<plat::Ref<plat::Transform>> topLineSlots, middleLineSlots, bottomLineSlots;
  std::vector<bool> reservedTopSlots;
  std::vector<plat::Ref<ConveyorBelt>> sortedConveyorBelts;  ///< left to right
  int countOfCurrentlyJumpingBoxesToFirstLine = 0;
  int pendingChecks = 0;
  bool isCheckingConveyorBelts = false;

  void start() override;
  void update() override;

  bool IsAnyBoxJumpingToFirstRow() const { return countOfCurrentlyJumpingBoxesToFirstLine > 0; }
  /// A matching pass runs or is asked for (motion for the board-full check).
  bool IsMatchingCans() const { return isCheckingConveyorBelts || pendingChecks > 0; }
  /// Asks for one matching pass; a running routine serves it.
  void CheckForSameColoredCansInFirstRowsBoxes();
  void ReserveSlot(int index);
  void ReleaseSlot(int index);
  bool IsSlotReserved(int index) const;
  plat::Color GetColorFromEnum(StackColors::StackColor stackColor) const;  ///< white when not in the palette
  /// Shows the first frame of the box's front-line clip, stopped (an open box).
  void OpenBoxBySettingItToAnimFirstFrame(plat::GameObject* box);
  /// A tap on a collider's object: a middle box goes to the first free top slot.
  void TapOn(plat::GameObject* hit);
  /// The first top slot without a box and not reserved, or -1.
  int FirstFreeTopSlot() const;
  /// The arc of a jump at fraction t: straight from start to target, lifted by height x sin(t pi).
  static plat::Vec3 ArcPoint(const plat::Vec3& start, const plat::Vec3& target, float height, float t);
  static void registerOps(plat::OpTable<BoxJumpController>& t);

 private:
  void readSlots();
  void sortBelts();
  void rebuildBoxes();
  plat::Routine JumpBox(plat::Ref<plat::Transform> box, plat::Vec3 target, bool toTopLine);
  plat::Routine Matching();
  void landedOnTopLine();
};

}  // namespace Vantorel
