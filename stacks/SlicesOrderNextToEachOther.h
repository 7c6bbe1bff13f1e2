#pragma once
// SlicesOrderNextToEachOther: on a pie's slot holder; turns the filled slots
// (active children, equal steps round the up axis) into one contiguous arc:
// a filled slot after a gap swaps places with the empty slot before it,
// turning into its place, until the filled slots follow each other round the
// ring; then every slot gets its even step.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class SlicesOrderNextToEachOther : public plat::Behaviour {
  PLAT_COMPONENT(SlicesOrderNextToEachOther, plat::Behaviour)

 public:
  plat::Ref<plat::Transform> tempMovingChild;             ///< the filled slot being turned
  plat::Ref<plat::Transform> tempSwitchingDisabledChild;  ///< the empty slot it turns into
  plat::Quat tempTargetLocalRot;                          ///< that empty slot's local rotation
  plat::Vec3 startLocalPosOfSlice;                        ///< rest position of a slice in its slot

  void start() override;
  void TryToOrderSlices();
  bool IsAnySliceMoving() const;
  bool AreAllSlicesArrivedToStartPos() const;
  int GetActiveSlicesCount() const;
  /// The filled slots follow each other round the ring (a run through slot 0 and the last slot counts).
  bool AreSlicesNextToEachOther();
  void SetUpVariables(int prevIndex, int tempIndex);
  static void registerOps(plat::OpTable<SlicesOrderNextToEachOther>& t);

 private:
  plat::Routine takeRestPosition();
  plat::Routine OrderSlices();
};

}  // namespace Vantorel
