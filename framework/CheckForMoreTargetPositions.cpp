/*
 * Decides whether the player still has somewhere to put a piece. A requested check waits 0.3 s,
 * rebuilds the target list and looks for a target without children; while pieces still move it
 * tries again every 0.25 s instead of failing the level. The name of the ShowcaseParent root,
 * matched by substring, selects which cells are targets and which movements count, so
 * collectTargets, anythingMoving and RealCheck must know the same template names.
 */
#include "framework/CheckForMoreTargetPositions.h"

#include <algorithm>

#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoxJumpController.h"
#include "mechanics/BoxSpacesForCans.h"
#include "mechanics/CanBottle.h"
#include "mechanics/ConveyorBelt.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/ParabolicJump.h"
#include "stacks/Slice.h"

namespace Vantorel {

namespace {
bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

void CheckForMoreTargetPositions::registerOps(plat::OpTable<CheckForMoreTargetPositions>& t) {
  t.add("CheckIfAnyTargetIsFree", &CheckForMoreTargetPositions::CheckIfAnyTargetIsFree);
  t.add("RealCheck", &CheckForMoreTargetPositions::RealCheck);
}

void CheckForMoreTargetPositions::start() {
  showcaseParent = ShowcaseParent::Find(*this);
  collectTargets();
  CheckIfAnyTargetIsFree();
}

void CheckForMoreTargetPositions::collectTargets() {
  // The list is rebuilt on each call; a template name that matches neither branch leaves it empty.
  allTargetPositionsInChildren.clear();
  const std::string kind = showcaseParent ? showcaseParent->name() : std::string();
  auto addOnce = [this](plat::Transform* t) {
    for (auto& r : allTargetPositionsInChildren)
      if (r.get() == t) return;
    allTargetPositionsInChildren.emplace_back(t);
  };
  if (contains(kind, "Zedi Vuzeruro") || contains(kind, "Sort Cake")) {
    // A disabled or occupied grid is left out here, so RealCheck does not take it for free even if
    // it has no children.
    for (auto* g : getComponentsInChildren<OccupiedGrid>())
      if (g->isEnabled() && !g->IsOccupied()) addOnce(&g->transform());
  } else if (contains(kind, "Rerero Did")) {
    // Here the targets are the direct children of the board's FirstLine; without a board or that
    // line the list stays empty.
    if (auto* board = getComponentInChildren<BoxJumpController>())
      if (plat::Transform* line = board->transform().find("FirstLine"))
        for (plat::Transform* c : line->children()) addOnce(c);
  }
}

void CheckForMoreTargetPositions::CheckIfAnyTargetIsFree() { invoke("RealCheck", 0.3f); }

// True while something is still under way that could free a target, which holds back the verdict.
bool CheckForMoreTargetPositions::anythingMoving(const std::string& kind) const {
  // Checks waiting in the queue may still move pieces and clear cells.
  if (showcaseParent)
    for (auto* q : showcaseParent->getComponentsInChildren<CheckNeighboursQueue>())
      if (!q->IsEmpty() || q->currentlyChecking) return true;
  if (contains(kind, "Zedi Vuzeruro")) {
    for (auto* j : getComponentsInChildren<ParabolicJump>())
      if (j->isEnabled() && j->IsJumping()) return true;
    for (auto* c : getComponentsInChildren<CheckNeighbours>())
      if (c->isEnabled() && c->IsMatchingStacks()) return true;
  } else if (contains(kind, "Sort Cake")) {
    for (auto* s : getComponentsInChildren<Slice>())
      if (s->isEnabled() && s->IsMoving()) return true;
    // Unlike in the branch above, a CheckNeighbours counts only with isCheckingForSlices set.
    for (auto* c : getComponentsInChildren<CheckNeighbours>())
      if (c->isEnabled() && c->isCheckingForSlices && c->IsMatchingStacks()) return true;
  } else if (contains(kind, "Rerero Did")) {
    // Belts are searched through the runtime, not just below this object, so a belt elsewhere that
    // moves cans delays the verdict too.
    for (auto* belt : gameObject().runtime().findObjectsOfType<ConveyorBelt>())
      if (belt->isMovingCans) return true;
    for (auto* b : getComponentsInChildren<BoxSpacesForCans>())
      if (b->isEnabled() && b->isBeingFilled) return true;
    if (auto* board = getComponentInChildren<BoxJumpController>())
      if (board->IsAnyBoxJumpingToFirstRow()) return true;
    for (auto* can : getComponentsInChildren<CanBottle>())
      if (can->isEnabled() && can->isJumpingToBox) return true;
  }
  return false;
}

void CheckForMoreTargetPositions::RealCheck() {
  const std::string kind = showcaseParent ? showcaseParent->name() : std::string();
  // For any other template the empty target list would read as a full board, so leave first.
  if (!contains(kind, "Zedi Vuzeruro") && !contains(kind, "Sort Cake") && !contains(kind, "Rerero Did")) return;
  // Cells generated, unlocked or blocked since the start count as they are now.
  collectTargets();
  freeTargetPositionsInChildren.clear();
  // A child under the target is what marks it as taken.
  for (auto& t : allTargetPositionsInChildren)
    if (t && t->childCount() == 0) freeTargetPositionsInChildren.push_back(t);
  if (!freeTargetPositionsInChildren.empty()) return;
  // A full board may be about to open up, so this polls until a target is free or everything is
  // still.
  if (anythingMoving(kind)) {
    invoke("RealCheck", 0.25f);
    return;
  }
  if (auto* manager = getComponentInParent<LevelManager>(true)) manager->ActivateLevelFailedPanel();
  else plat::Log::warning("CheckForMoreTargetPositions: no level manager above '", name(), "'");
}

}  // namespace Vantorel
