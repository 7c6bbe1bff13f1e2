/*
 * Closes the gaps between the filled slots of a pie, so that its slices form one connected arc.
 * Each pass of OrderSlices waits until no slice is flying, resets the slices to their rest
 * position and lets AreSlicesNextToEachOther look for a gap. That check stores the slot to move
 * and the empty one before it through SetUpVariables, and the pass then swaps the two. When no gap
 * is left, all slots get their regular angles and the routine ends.
 */
#include "stacks/SlicesOrderNextToEachOther.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "stacks/Slice.h"

namespace Vantorel {

void SlicesOrderNextToEachOther::registerOps(plat::OpTable<SlicesOrderNextToEachOther>& t) {
  t.add("TryToOrderSlices", &SlicesOrderNextToEachOther::TryToOrderSlices);
}

void SlicesOrderNextToEachOther::start() { startRoutine(takeRestPosition()); }

plat::Routine SlicesOrderNextToEachOther::takeRestPosition() {
  co_await plat::wait(0.1f);
  // One slice's local position serves as the rest position of every slice, so OrderSlices relies
  // on this having run.
  if (auto* s = getComponentInChildren<Slice>(true)) startLocalPosOfSlice = s->transform().localPosition();
}

void SlicesOrderNextToEachOther::TryToOrderSlices() { startRoutine(OrderSlices()); }

bool SlicesOrderNextToEachOther::IsAnySliceMoving() const {
  for (auto* s : getComponentsInChildren<Slice>(true))
    if (s->IsMoving()) return true;
  return false;
}

bool SlicesOrderNextToEachOther::AreAllSlicesArrivedToStartPos() const {
  for (auto* s : getComponentsInChildren<Slice>())
    if ((s->transform().localPosition() - startLocalPosOfSlice).magnitude() > 0.01f) return false;
  return true;
}

int SlicesOrderNextToEachOther::GetActiveSlicesCount() const {
  int n = 0;
  for (plat::Transform* c : transform().children()) n += c->gameObject().activeSelf();
  return n;
}

void SlicesOrderNextToEachOther::SetUpVariables(int prevIndex, int tempIndex) {
  const auto& slots = transform().children();
  if (tempIndex < 0 || prevIndex < 0 || static_cast<size_t>(tempIndex) >= slots.size() ||
      static_cast<size_t>(prevIndex) >= slots.size())
    return;
  tempMovingChild = slots[static_cast<size_t>(tempIndex)];
  tempSwitchingDisabledChild = slots[static_cast<size_t>(prevIndex)];
  tempTargetLocalRot = tempSwitchingDisabledChild->localRotation();
}

// With slots 0, 1 and 4 filled out of 6, the gap before 4 pairs it with empty slot 3; later passes
// bring it to 3 and then 2. Slots 0, 4 and 5 pass as connected, because the arc wraps from 5 to 0.
bool SlicesOrderNextToEachOther::AreSlicesNextToEachOther() {
  const auto& slots = transform().children();
  const int n = static_cast<int>(slots.size());
  int prev = -1;
  for (int i = 0; i < n; ++i) {
    if (!slots[static_cast<size_t>(i)]->gameObject().activeSelf()) continue;
    if (prev >= 0 && i - prev >= 2) {
      // The arc may wrap round through slot 0 when the last slot is filled.
      const bool wraps = prev == 0 && slots.back()->gameObject().activeSelf();
      if (!wraps) {
        SetUpVariables(i - 1, i);
        return false;
      }
    }
    prev = i;
  }
  return true;
}

plat::Routine SlicesOrderNextToEachOther::OrderSlices() {
  // Six slots give 60 degrees each; the childless case avoids a division by zero.
  const float step = transform().childCount() > 0 ? 360.0f / static_cast<float>(transform().childCount()) : 0;
  while (true) {
    co_await plat::wait(0.1f);
    if (IsAnySliceMoving()) continue;  // flights land first
    for (auto* s : getComponentsInChildren<Slice>(true)) s->transform().setLocalPosition(startLocalPosOfSlice);
    if (GetActiveSlicesCount() > 0 && !AreSlicesNextToEachOther()) {
      plat::Transform* moving = tempMovingChild.get();
      plat::Transform* empty = tempSwitchingDisabledChild.get();
      if (!moving || !empty) co_return;
      // Moving one place back swaps the filled slot with the empty one in child order, which is
      // the order the gap check reads.
      moving->setSiblingIndex(moving->siblingIndex() - 1);
      // q and -q are one rotation: a target in the other hemisphere is reached as well.
      while (std::fabs(plat::Quat::dot(moving->localRotation(), tempTargetLocalRot)) <= 0.999999f) {
        co_await plat::nextFrame();
        // The child may be destroyed while the routine is suspended, so the handle is tested
        // before the raw pointer is used again.
        if (!tempMovingChild) co_return;
        // At 610 degrees per second, a 60 degree step takes about a tenth of a second.
        moving->setLocalRotation(plat::Quat::rotateTowards(moving->localRotation(), tempTargetLocalRot,
                                                           610.0f * plat::Time::deltaTime()));
      }
      moving->setLocalRotation(tempTargetLocalRot);
      // The empty slot takes the angle just vacated: with six slots, the filled one turns from 300
      // to 240 degrees and the empty one from 240 to 300.
      if (tempSwitchingDisabledChild) empty->setLocalRotation(empty->localRotation() * plat::Quat::angleAxis(step, plat::Vec3::up()));
      continue;
    }
    const auto& slots = transform().children();
    // Slot i gets step * (i + 1), so six slots end at 60, 120 and so on up to 360 degrees, which
    // clears rounding left by the swaps.
    for (size_t i = 0; i < slots.size(); ++i)
      slots[i]->setLocalRotation(plat::Quat::angleAxis(step * static_cast<float>(i + 1), plat::Vec3::up()));
    co_return;
  }
}

}  // namespace Vantorel
