/*
 * Keeps the list of can positions found in start and a second list of those taken.
 * BoxJumpController asks for the next empty position, sends a can there and marks it taken. The
 * mark that makes both lists equally long triggers the counter, the filled clip and finally the
 * release of the slot.
 */
#include "mechanics/BoxSpacesForCans.h"

#include <algorithm>

#include "framework/CollectedStacksCounter.h"
#include "mechanics/BoxJumpController.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Vantorel {

void BoxSpacesForCans::registerOps(plat::OpTable<BoxSpacesForCans>& t) {
  t.add("RemoveCurrentBoxFromFrontLine", &BoxSpacesForCans::RemoveCurrentBoxFromFrontLine);
}

void BoxSpacesForCans::start() {
  canPosList.clear();
  if (!canHolders) plat::Log::error("BoxSpacesForCans: no can holders on '", name(), "'");
  else
    for (plat::Transform* row : canHolders->children())
      for (plat::Transform* pos : row->children())
        if (pos->gameObject().name().find("CanPos") != std::string::npos) canPosList.emplace_back(pos);
  animPlayer = getComponent<plat::Animation>();
}

bool BoxSpacesForCans::occupied(const plat::Transform* t) const {
  return std::any_of(occupiedPositions.begin(), occupiedPositions.end(), [&](const auto& r) { return r.get() == t; });
}

plat::Transform* BoxSpacesForCans::GetNextEmptyCanPos() const {
  for (const auto& pos : canPosList)
    if (pos && !occupied(pos.get())) return pos.get();
  return nullptr;
}

void BoxSpacesForCans::SetCanPosOccupied(plat::Transform* posToSetOccupied) {
  // A repeated mark must not count, because fullness is judged by comparing list sizes: with six
  // positions, the sixth distinct one fills the box.
  if (!posToSetOccupied || occupied(posToSetOccupied)) return;
  occupiedPositions.emplace_back(posToSetOccupied);
  if (!canPosList.empty() && occupiedPositions.size() == canPosList.size()) OnBoxPositionsFilled();
}

void BoxSpacesForCans::OnBoxPositionsFilled() {
  isBeingFilled = true;
  // The counter call may destroy this box, so the reference is tested before members are touched
  // again.
  plat::Ref<BoxSpacesForCans> self(this);
  if (auto* counter = getComponentInParent<CollectedStacksCounter>(true)) counter->IncreaseCollectedPieces(1, -1);
  if (!self) return;
  // The end of the filled clip takes the box away; without that clip it goes at once.
  if (animPlayer && animPlayer->getClip(boxFilledAnimName)) {
    animPlayer->play(boxFilledAnimName);
  } else {
    plat::Log::warning("BoxSpacesForCans: no clip '", boxFilledAnimName, "' on '", name(), "'");
    RemoveCurrentBoxFromFrontLine();
  }
}

void BoxSpacesForCans::RemoveCurrentBoxFromFrontLine() {
  plat::Transform* slot = transform().parent();
  // The sibling index equals the board's slot index, as the board lists its slots in child order.
  if (slot)
    if (auto* board = slot->gameObject().getComponentInParent<BoxJumpController>(true))
      board->ReleaseSlot(slot->siblingIndex());
  // Detaching now empties the slot at once instead of after the destroy delay.
  transform().setParent(nullptr, true);
  gameObject().runtime().destroy(&gameObject(), kRemoveDelay);
}

}  // namespace Vantorel
