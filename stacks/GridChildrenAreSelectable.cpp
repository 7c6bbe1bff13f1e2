/*
 * Handles the two-tap move of pieces between cells. OnTap either toggles the lift of this cell's
 * top run or, when another cell is already lifted, treats this one as the target. The selected
 * cell is not stored here but asked from the ShowcaseParent, and the target's TryToJump calls back
 * into that source, whose Jump coroutine moves the pieces. Child order is stack order throughout:
 * the last child is the top.
 */
#include "stacks/GridChildrenAreSelectable.h"

#include <vector>

#include "framework/ColorManager.h"
#include "framework/HideColor.h"
#include "framework/ShowcaseParent.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/DealStackButton.h"
#include "stacks/LockedSlotsWithKey.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {

namespace {

// Colour of the first colour component in a piece's subtree.
bool subtreeColor(const plat::Transform& piece, plat::Color& out) {
  auto* cm = piece.getComponentInChildren<ColorManager>();
  if (!cm) return false;
  out = cm->GetColor();
  return true;
}

// The pieces of the top run (exactly the top colour), top first.
std::vector<plat::Transform*> topRun(const plat::Transform& cell, const plat::Color& top) {
  std::vector<plat::Transform*> out;
  for (size_t i = cell.childCount(); i-- > 0;) {
    plat::Transform* piece = cell.children()[i];
    plat::Color c;
    // A piece without a colour ends the run just as a different colour does. From bottom to top,
    // red, blue, blue yields the two blues.
    if (!subtreeColor(*piece, c) || c != top) break;
    out.push_back(piece);
  }
  return out;
}

}  // namespace

void GridChildrenAreSelectable::registerOps(plat::OpTable<GridChildrenAreSelectable>& t) {
  t.add("LevitateChildren", &GridChildrenAreSelectable::LevitateChildren);
  t.add("TryToJump", &GridChildrenAreSelectable::TryToJump);
}

void GridChildrenAreSelectable::start() {
  // When a root exists, its setting replaces the value held by this cell.
  if (auto* root = ShowcaseParent::Find(*this)) ifFailedThenSelectOtherStack = root->ifFailedThenSelectOtherStack;
}

void GridChildrenAreSelectable::OnTap(bool onCell) {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  if (DealStackButton::IsTemplateDealing(*this)) return;
  // A running jump blocks taps of both kinds, while a rotating stack blocks only taps on the cell
  // itself.
  if (root && (root->IsAnyStackJumping() || (onCell && root->IsAnyStackRotating()))) return;
  // Tapping the lifted cell again comes here too, and LevitateChildren then lowers it.
  if (!root || !root->IsSelectableLevitating() || IsLevitating()) LevitateChildren();
  else TryToJump();
}

void GridChildrenAreSelectable::LevitateChildren() {
  const plat::Transform& t = transform();
  if (t.childCount() == 0) return;
  // Lowering touches only lifted pieces and lifting only resting ones, so a cell whose
  // top piece alone was lifted never sends the rest of its run up on a drop.
  const bool dropping = IsLevitating();
  for (plat::Transform* piece : topRun(t, GetTopChildColor())) {
    auto* sel = piece->getComponent<SelectableAfterPlaced>();
    if (!sel || sel->IsLevitating() != dropping) continue;
    sel->ChangeLevitation(SelectableAfterPlaced::kNoTarget);
    if (onlyOneCanBeSelectedAtOnce && !dropping) break;
  }
}

void GridChildrenAreSelectable::TryToJump() {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  if (!root) return;
  GridChildrenAreSelectable* source = root->GetTempSelectedGridStack();
  if (!source) return;
  const plat::Color selected = root->GetLevitatingColor();
  // The empty test comes first because GetTopChildColor returns white for an empty cell, which
  // would otherwise only match a white selection.
  if (transform().childCount() == 0 || GetTopChildColor() == selected) {
    source->StartToJump(this);
    return;
  }
  // A white top on a cell with key-locked slots accepts any colour while there is room. Room is
  // counted here in ColorManagers across the subtree, not in direct children.
  if (getComponent<LockedSlotsWithKey>() && GetTopChildColor() == plat::Color::white()) {
    auto* cell = getComponent<CheckNeighbours>();
    const int pieces = static_cast<int>(getComponentsInChildren<ColorManager>().size());
    if (!cell || pieces < cell->maxCountOfStackChildren) {
      source->StartToJump(this);
      return;
    }
  }
  // The source is lowered before this cell may lift its own run, so the selection passes from one
  // to the other.
  source->LevitateChildren();
  if (ifFailedThenSelectOtherStack) {
    LevitateChildren();
  } else if (auto* anim = getComponent<plat::Animation>()) {
    anim->play(paymentFailedAnimName);
  }
}

void GridChildrenAreSelectable::StartToJump(GridChildrenAreSelectable* targetGrid) {
  if (!targetGrid) return;
  // Ends a Jump still waiting between two pieces. The new one collects the top run again from what
  // is left in the cell.
  stopAllRoutines();
  startRoutine(Jump(targetGrid));
}

plat::Routine GridChildrenAreSelectable::Jump(plat::Ref<GridChildrenAreSelectable> target) {
  // The run is fixed before the first piece leaves, since each departure changes the child list.
  // Refs are held because a piece or the target can vanish during the waits.
  std::vector<plat::Ref<plat::Transform>> run;
  for (plat::Transform* p : topRun(transform(), GetTopChildColor())) run.emplace_back(p);
  for (size_t i = 0; i < run.size(); ++i) {
    plat::Transform* piece = run[i].get();
    if (!piece || !target) continue;
    auto* sel = piece->getComponent<SelectableAfterPlaced>();
    // Asked for each piece, so a run can be split. With a capacity of 10 and 8 pieces in the
    // target, a run of four sends two and lowers the other two.
    if (!target->CanGetMoreStack(target->getComponent<LockedSlotsWithKey>() != nullptr)) {
      plat::Log::info("GridChildrenAreSelectable: '", target->name(), "' is full");
      // A piece that never rose stays where it is.
      if (sel && sel->IsLevitating()) sel->ChangeLevitation(SelectableAfterPlaced::kNoTarget);
      continue;
    }
    auto* jump = piece->getComponent<ParabolicJump>();
    // Has to be read before setParent, after which the parent is already the target.
    if (jump) jump->parentAtStartOfJump = piece->parent();
    piece->setParent(&target->transform(), true);
    if (sel) sel->SetLevitating(false);
    // Relies on the piece having joined already. As the fourth child, with leaveEmptyStack 0 and
    // spacing 0.104, it lands in slot 4, 0.416 above the cell.
    if (jump) jump->SimpleJump(target->GetNextEmptyPos(), false);
    if (i + 1 < run.size()) {
      // A covered piece inside the run is revealed and stops the run there.
      if (run[i + 1])
        if (auto* cover = run[i + 1]->getComponent<HideColor>()) {
          const bool wasHidden = cover->isHidingColor;
          cover->ShowColor();
          if (wasHidden) co_return;
        }
    } else if (transform().childCount() > 0) {
      // The whole run has been processed, so the last child is now the piece that lay beneath it.
      if (auto* cover = transform().children().back()->getComponent<HideColor>()) cover->ShowColor();
    }
    co_await plat::wait(0.05f);
  }
}

bool GridChildrenAreSelectable::CanGetMoreStack(bool areThereLockedSlots) const {
  auto* cell = getComponent<CheckNeighbours>();
  // A cell without CheckNeighbours has no limit.
  if (!cell) return true;
  const int cap = areThereLockedSlots ? cell->maxCountOfStackChildrenIfHasLockedSlots : cell->maxCountOfStackChildren;
  return static_cast<int>(transform().childCount()) < cap;
}

plat::Vec3 GridChildrenAreSelectable::GetPos(int posIndex) const {
  return transform().position() + axisForStackingNextPos * distanceOfStackedObjects * static_cast<float>(posIndex);
}

plat::Vec3 GridChildrenAreSelectable::GetNextEmptyPos() const {
  return GetPos(static_cast<int>(transform().childCount()) + leaveEmptyStack);
}

plat::Color GridChildrenAreSelectable::GetTopChildColor() const {
  const plat::Transform& t = transform();
  plat::Color c = plat::Color::white();
  // White stands for an empty cell, for a top piece without a colour and for a piece that really
  // is white; callers can't tell them apart.
  if (t.childCount() == 0 || !subtreeColor(*t.children().back(), c)) return plat::Color::white();
  return c;
}

bool GridChildrenAreSelectable::IsLevitating() const {
  for (auto* s : getComponentsInChildren<SelectableAfterPlaced>())
    if (s->IsLevitating()) return true;
  return false;
}

}  // namespace Vantorel
