/*
 * Tracks whether a cell is blocked through the presence of a marker child, recognised by name,
 * rather than through a stored flag. Button operations just raise request flags; update serves
 * them, one kind per frame, by removing or creating the marker.
 */
#include "stacks/OccupiedGrid.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Dropdown.h"
#include "stacks/GridGenerator.h"

namespace Vantorel {

namespace {
std::string lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}
}  // namespace

void OccupiedGrid::registerOps(plat::OpTable<OccupiedGrid>& t) {
  t.add("UnlockThisGrid", &OccupiedGrid::UnlockThisGrid);
  t.add("ReverseGridOccupy", &OccupiedGrid::ReverseGridOccupy);
  t.add("OverwriteValue_LockType", &OccupiedGrid::OverwriteValue_LockType);
}

// Matches names without regard to case, by the template names or the words "occupied" and
// "locked". A child named "LockedCell(Clone)" therefore counts even with no templates set.
plat::GameObject* OccupiedGrid::GetOccupiedChildGrid() const {
  const std::string occ = occupiedGridPrefab ? lower(occupiedGridPrefab->name()) : std::string();
  const std::string lock = lockedGridPrefab ? lower(lockedGridPrefab->name()) : std::string();
  for (plat::Transform* c : transform().children()) {
    // A marker already due for destruction no longer blocks the cell.
    if (c->gameObject().pendingDestroy()) continue;
    const std::string n = lower(c->gameObject().name());
    // An empty template name must be skipped, since searching for an empty string succeeds in any
    // name.
    if ((!occ.empty() && n.find(occ) != std::string::npos) || (!lock.empty() && n.find(lock) != std::string::npos) ||
        n.find("occupied") != std::string::npos || n.find("locked") != std::string::npos)
      return &c->gameObject();
  }
  return nullptr;
}

void OccupiedGrid::update() {
  plat::Runtime& rt = gameObject().runtime();
  if (setGridFree) {
    setGridFree = false;
    if (plat::GameObject* marker = GetOccupiedChildGrid()) rt.destroyImmediate(marker);
    // When both requests are set, the occupy request stays pending and is served in the next
    // frame.
    return;
  }
  if (!setGridOccupied) return;
  setGridOccupied = false;
  // Keeps a cell from getting a second marker; the request is already used up.
  if (IsOccupied()) return;
  const bool locked = lockType == LockType::Locked;
  const plat::Ref<plat::GameObject>& tmpl = locked ? lockedGridPrefab : occupiedGridPrefab;
  if (!tmpl) return;
  plat::GameObject* marker = rt.instantiate(*tmpl, &transform());
  if (!marker) return;
  plat::Transform& m = marker->transform();
  m.setLocalPosition(plat::Vec3::zero());
  m.setLocalScale(plat::Vec3::one());
  m.setLocalRotation(plat::Quat::identity());
  // Added after the local reset, so the offset runs along world axes even when the cell is
  // rotated.
  m.setPosition(m.position() + occupiedOffset);
  // A locked marker takes its clickability from the generator above it; without one its colliders
  // keep the template's state.
  if (locked)
    if (auto* generator = getComponentInParent<GridGenerator>(true))
      for (auto* c : marker->getComponentsInChildren<plat::Collider>(true)) c->setEnabled(generator->isLockedGridClickable);
}

// The cover goes through the deferred destroy, while the marker is removed when update serves the
// flag.
void OccupiedGrid::UnlockThisGrid(plat::GameObject* buyableGrid) {
  if (buyableGrid) gameObject().runtime().destroy(buyableGrid);
  setGridFree = true;
}

void OccupiedGrid::ReverseGridOccupy() {
  if (IsOccupied()) setGridFree = true;
  else setGridOccupied = true;
}

void OccupiedGrid::OverwriteValue_LockType(plat::Dropdown* dropdown) {
  if (!canOverwriteValuesByUI || !dropdown) return;
  // Dropdown entry 0 means locked, and any other entry means occupied. Existing markers are not
  // changed; the choice applies to the next one made.
  lockType = dropdown->value() == 0 ? LockType::Locked : LockType::Occupied;
  OnOverwriteValue.invoke();
}

}  // namespace Vantorel
