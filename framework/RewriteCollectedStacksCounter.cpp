/*
 * Works out how many things a level asks the player to collect and reports it to the counter
 * above. On enable, ComputeGoal picks a counting rule from the template root's name and applies it
 * to the components below this object. The result is stored here and passed on with this object's
 * sibling index.
 */
#include "framework/RewriteCollectedStacksCounter.h"

#include "framework/CollectedStacksCounter.h"
#include "framework/RotateAndMoveAround.h"
#include "framework/RotationAnimation.h"
#include "framework/ShowcaseParent.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "mechanics/Block.h"
#include "mechanics/BoxSpacesForCans.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {

namespace {
// Counts the enabled components of one type below an object; disabled ones do not add to the goal.
template <class T>
int countActive(const plat::Component& under) {
  int n = 0;
  for (T* t : under.getComponentsInChildren<T>())
    if (t->isEnabled()) ++n;
  return n;
}

// Pieces per full run, read from the first cell below; 0 when there is none.
int runLength(const plat::Component& under) {
  auto* cell = under.getComponentInChildren<CheckNeighbours>();
  return cell ? cell->countOfStacksNeededToMatch : 0;
}

// Only full runs count: 20 pieces in runs of 6 give 3. A run length of 0, meaning no cell was
// found, gives 0 instead of a division by zero.
int perRun(int pieces, int run) { return run == 0 ? 0 : pieces / run; }
}  // namespace

int RewriteCollectedStacksCounter::ComputeGoal() const {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  // Without a root the name stays empty, no test below matches and the goal is 0. The tests look
  // for substrings in order, and the first match decides.
  const std::string kind = root ? root->name() : std::string();
  auto has = [&](const char* s) { return kind.find(s) != std::string::npos; };
  if (has("Rerero Did")) return countActive<BoxSpacesForCans>(*this);
  if (has("Vevariv Ere")) {
    auto* manager = getComponentInChildren<ContainersManager>();
    return manager ? countActive<ContainerHolesHolder>(*manager) : 0;
  }
  if (has("Rir Evid 3I") || has("Rovidizu")) return countActive<Block>(*this);
  if (has("Sort Nuts")) return perRun(countActive<SelectableAfterPlaced>(*this), runLength(*this));
  if (has("Sort Cubes")) return countActive<RotateAndMoveAround>(*this);
  if (has("Sort Cards 2")) return perRun(countActive<RotationAnimation>(*this), runLength(*this));
  return 0;
}

void RewriteCollectedStacksCounter::onEnable() {
  countOfObjectsToCollect = ComputeGoal();
  auto* counter = getComponentInParent<CollectedStacksCounter>(true);
  if (!counter) {
    plat::Log::warning("RewriteCollectedStacksCounter: no goal counter above '", name(), "'");
    return;
  }
  counter->SetUpCollectable(transform().siblingIndex(), countOfObjectsToCollect);
}

}  // namespace Vantorel
