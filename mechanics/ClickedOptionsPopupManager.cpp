/*
 * Opens an options popup over a clicked object and lets its buttons change that object. A click
 * enters at ClickedOnObject, which chooses the popup for the template's kind, and open() on that
 * popup stores the object in currentTarget. The button handlers take no target of their own: they
 * work on currentTarget and return early while it is empty. Lookups through ShowcaseParent tie the
 * target to its template, both for choosing the popup and for telling whether the placing tool is
 * busy.
 */
#include "mechanics/ClickedOptionsPopupManager.h"

#include <algorithm>
#include <cctype>

#include "framework/HideColor.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/PlaceSelectedObject.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/InputField.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel {

void ClickedOptionsPopupManager::registerOps(plat::OpTable<ClickedOptionsPopupManager>& t) {
  t.add("HidePopup", &ClickedOptionsPopupManager::HidePopup);
  t.add("EnableClickingAgain", &ClickedOptionsPopupManager::EnableClickingAgain);
  t.add("CheckButtonsToActivate", &ClickedOptionsPopupManager::CheckButtonsToActivate);
  t.add("PressedButton_ShowColor", &ClickedOptionsPopupManager::PressedButton_ShowColor);
  t.add("PressedButton_HideColor", &ClickedOptionsPopupManager::PressedButton_HideColor);
  t.add("PressedButton_Occupied", &ClickedOptionsPopupManager::PressedButton_Occupied);
  t.add("PressedButton_Free", &ClickedOptionsPopupManager::PressedButton_Free);
  t.add("PressedButton_Lock", &ClickedOptionsPopupManager::PressedButton_Lock);
  t.add("PressedButton_Delete", &ClickedOptionsPopupManager::PressedButton_Delete);
  t.add("PressedButton_DeleteParent", &ClickedOptionsPopupManager::PressedButton_DeleteParent);
  t.add("UpdateLockedPriceOfTarget", &ClickedOptionsPopupManager::UpdateLockedPriceOfTarget);
}

// With a shallower hierarchy movableChild keeps the value it had; open() then skips the offset if
// it is empty.
void ClickedOptionsPopupManager::start() {
  if (transform().childCount() > 0 && transform().child(0)->childCount() > 0)
    movableChild = transform().child(0)->child(0);
}

bool ClickedOptionsPopupManager::IsPlacingAnObject(const plat::Transform& target) const {
  ShowcaseParent* root = ShowcaseParent::Find(target);
  if (!root) return false;
  auto* tool = root->gameObject().getComponentInChildren<PlaceSelectedObject>(true);
  return tool && tool->IsPlacingObject();
}

// The root's name is lowercased and tested in a fixed order, so a name with both "hexa" and "nut"
// gets the hexagon popup. A missing root, an unknown kind or an unset variant falls back to this
// popup.
ClickedOptionsPopupManager* ClickedOptionsPopupManager::variantFor(const plat::Transform& target) {
  ShowcaseParent* root = ShowcaseParent::Find(target);
  if (!root) return this;
  std::string n = root->gameObject().name();
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  plat::Ref<ClickedOptionsPopupManager> v;
  if (n.find("hexa") != std::string::npos) v = popUpHexagon;
  else if (n.find("nut") != std::string::npos) v = popUpNut;
  else if (n.find("jam") != std::string::npos || n.find("screw") != std::string::npos) v = popUpScrew;
  return v ? v.get() : this;
}

void ClickedOptionsPopupManager::ClickedOnObject(plat::Ref<plat::Transform> target) {
  if (!target || IsPlacingAnObject(*target)) return;
  // The click is handed over at most once: the variant handles it itself, whatever its own
  // variants are, so popups that name each other cannot pass a click back and forth.
  ClickedOptionsPopupManager* handler = variantFor(*target);
  if (handler != this && handler->variantFor(*target) != handler)
    plat::Log::warning("ClickedOptionsPopupManager '", name(), "': variant '", handler->name(),
                       "' would hand the click on again; it handles it");
  handler->open(*target);
}

void ClickedOptionsPopupManager::open(plat::Transform& target) {
  // The gate belongs to the popup that opens, not to the one that received the click, since open()
  // runs on the chosen handler.
  if (!canClickAgain) return;
  canClickAgain = false;
  currentTarget = &target;
  if (auto* field = gameObject().getComponentInChildren<plat::InputField>(true)) {
    // currentTarget already is the new object here, so a change notice wired to
    // UpdateLockedPriceOfTarget would re-price it to 5; hence the silent setter.
    field->setTextWithoutNotify("5");
    if (plat::Transform* p = field->transform().parent()) p->gameObject().setActive(false);
  }
  transform().setLocalScale(plat::Vec3::one());
  invoke("EnableClickingAgain", 0.2f);
  if (movableChild) {
    // Resetting to zero first keeps the offsets of earlier clicks from adding up.
    movableChild->setLocalPosition(plat::Vec3::zero());
    ShowcaseParent* root = ShowcaseParent::Find(target);
    // A target with a larger z than its root gets the Down offset subtracted; one at the same or a
    // smaller z gets the Up offset added. With the root at z 0, a target at z 2 and a Down offset
    // of (0, 0, 3), the child moves by -3 in z.
    const bool beyond = root && target.position().z > root->transform().position().z;
    movableChild->setPosition(movableChild->position() +
                              (beyond ? -distanceOffsetFromTargetDown : distanceOffsetFromTargetUp));
  }
  // The child found in start() lies below this transform, so it is carried along and keeps its
  // offset relative to the target.
  transform().setPosition(target.position());
  CheckButtonsToActivate();
}

void ClickedOptionsPopupManager::CheckButtonsToActivate() {
  if (!currentTarget) return;
  plat::Transform* parent = currentTarget->parent();
  // With three children, sibling index 2 gives 2 + 1 == 3 and counts as last. A target without a
  // parent counts as not last.
  const bool last = parent && currentTarget->siblingIndex() + 1 == static_cast<int>(parent->childCount());
  for (const auto& b : buttonsToActivateOnlyIfLastChildIsSelected)
    if (b) b->setActive(last);
  for (const auto& b : buttonsToActivateOnlyIfNotLastChildIsSelected)
    if (b) b->setActive(!last);
}

// Only the position changes: currentTarget stays set and the object stays active.
void ClickedOptionsPopupManager::HidePopup() { transform().setPosition({0, -50, 0}); }

void ClickedOptionsPopupManager::setHiding(bool hide) {
  if (!currentTarget) return;
  if (auto* h = currentTarget->gameObject().getComponent<HideColor>()) {
    h->isHidingColor = hide;
    h->UpdateColorHider();
  }
  HidePopup();
}

void ClickedOptionsPopupManager::PressedButton_ShowColor() { setHiding(false); }
void ClickedOptionsPopupManager::PressedButton_HideColor() { setHiding(true); }

void ClickedOptionsPopupManager::PressedButton_Free() {
  if (!currentTarget) return;
  if (auto* g = currentTarget->gameObject().getComponent<OccupiedGrid>()) g->setGridFree = true;
}

// The lock type is written before setGridOccupied is raised, so whoever acts on the flag finds the
// right type.
void ClickedOptionsPopupManager::occupy(int lockType) {
  if (!currentTarget) return;
  PressedButton_Free();
  if (auto* g = currentTarget->gameObject().getComponent<OccupiedGrid>()) {
    g->lockType = static_cast<OccupiedGrid::LockType>(lockType);
    g->setGridOccupied = true;
  }
}

void ClickedOptionsPopupManager::PressedButton_Occupied() { occupy(static_cast<int>(OccupiedGrid::LockType::Occupied)); }
void ClickedOptionsPopupManager::PressedButton_Lock() { occupy(static_cast<int>(OccupiedGrid::LockType::Locked)); }

void ClickedOptionsPopupManager::PressedButton_Delete() {
  if (!currentTarget) return;
  gameObject().runtime().destroy(&currentTarget->gameObject());
  HidePopup();
}

// The cell leaves its parent before the destroy call, so the sibling indexes and child counts that
// CheckButtonsToActivate relies on are right at once for the remaining cells.
void ClickedOptionsPopupManager::PressedButton_DeleteParent() {
  if (!currentTarget) return;
  if (auto* cell = currentTarget->gameObject().getComponentInParent<CheckNeighbours>(true)) {
    cell->transform().setParent(nullptr, true);
    gameObject().runtime().destroy(&cell->gameObject());
  }
  HidePopup();
}

// Outer blanks and one leading plus are dropped, then only digits may remain: " +42 " gives 42 and
// "007" gives 7, while "-5", "4.5" and "1000" give -1. The limit of nine digits keeps std::stoi
// within the range of int.
int ClickedOptionsPopupManager::ParsePrice(const std::string& text) {
  size_t b = text.find_first_not_of(" \t");
  size_t e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return -1;
  std::string s = text.substr(b, e - b + 1);
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty() || s.size() > 9 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
    return -1;
  const int v = std::stoi(s);
  return v <= kMaxPrice ? v : -1;
}

void ClickedOptionsPopupManager::UpdateLockedPriceOfTarget(plat::InputField* inputField) {
  if (!currentTarget || !inputField) return;
  const int price = ParsePrice(inputField->text());
  if (price < 0) {
    plat::Log::warning("ClickedOptionsPopupManager: price '", inputField->text(), "' is not a whole number 0 to 999");
    return;
  }
  if (auto* cover = currentTarget->gameObject().getComponentInChildren<UnlockableGrid>()) cover->ChangePrice(price);
}

}  // namespace Vantorel
