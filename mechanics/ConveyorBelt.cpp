/*
 * Moves cans along a row of places, where each child transform is a place and the first child of a
 * place is its can. When the front can matches a box, TryToJumpSameColoredFirstCanIntoBox sends it
 * off and starts Shift, which moves the others up, brings in the next pending colour at the back
 * and asks the board to look for matches again. The list canPositions is shared by these steps and
 * is read anew before each shift. A separate path, fillUp, rebuilds the cans from the colour list
 * on request.
 */
#include "mechanics/ConveyorBelt.h"

#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoxJumpController.h"
#include "mechanics/CanBottle.h"
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Vantorel {

void ConveyorBelt::registerOps(plat::OpTable<ConveyorBelt>& t) {
  t.add("StartConveyorBeltMovement", &ConveyorBelt::StartConveyorBeltMovement);
}

// Child order is belt order: index 0 is the front, where cans leave, and the last index is where
// new ones arrive.
void ConveyorBelt::readPositions() {
  canPositions.clear();
  for (plat::Transform* c : transform().children()) canPositions.emplace_back(c);
}

plat::GameObject* ConveyorBelt::canAt(size_t i) const {
  if (i >= canPositions.size() || !canPositions[i] || canPositions[i]->childCount() == 0) return nullptr;
  return &canPositions[i]->child(0)->gameObject();
}

// Skips the colours already used by placed cans: with five colours, three placed and a total of
// seven, only the colours at 3 and 4 are returned. A negative count is taken as zero.
std::vector<ConveyorBelt::StackColor> ConveyorBelt::PendingColors(const std::vector<StackColor>& selected, int placed,
                                                                  int total) {
  std::vector<StackColor> out;
  for (int k = std::max(placed, 0); k < total && k < static_cast<int>(selected.size()); ++k)
    out.push_back(selected[static_cast<size_t>(k)]);
  return out;
}

void ConveyorBelt::start() {
  readPositions();
  cansAtStart = 0;
  for (CanBottle* can : getComponentsInChildren<CanBottle>())
    if (can->isActiveAndEnabled()) ++cansAtStart;
  // Colours the list does not give are not made up: no box would take those cans.
  pendingCanColors = PendingColors(selectedCanColors, static_cast<int>(getComponentsInChildren<CanBottle>(true).size()),
                                   totalCans);
}

plat::Color ConveyorBelt::GetColorFromEnum(StackColor stackColor) const {
  const int i = static_cast<int>(stackColor);
  if (!stackColors || !stackColors->validIndex(i)) return plat::Color::white();
  return stackColors->at(i);
}

void ConveyorBelt::SetCanColor(plat::GameObject* can, StackColor color, bool isChangingInEditor) {
  if (!can) return;
  auto* manager = can->getComponentInChildren<ColorManager>(true);
  if (!manager) return;
  if (isChangingInEditor) manager->ChangeColorInEditor(GetColorFromEnum(color));
  else manager->ChangeColor(GetColorFromEnum(color));
}

void ConveyorBelt::SetCanColor(plat::GameObject* can, int index, bool isChangingInEditor) {
  if (index < 0 || index >= static_cast<int>(selectedCanColors.size())) return;
  SetCanColor(can, selectedCanColors[static_cast<size_t>(index)], isChangingInEditor);
}

// Returns true only when a can has been sent off. The box place must be empty, and the colours
// must compare equal, with no tolerance added here.
bool ConveyorBelt::TryToJumpSameColoredFirstCanIntoBox(const plat::Color& boxColor, plat::Transform* emptyPositionForCan) {
  if (!emptyPositionForCan || emptyPositionForCan->childCount() > 0) return false;
  if (canPositions.empty()) readPositions();
  plat::GameObject* front = canAt(0);
  if (!front) return false;
  auto* colour = front->getComponentInChildren<ColorManager>(true);
  auto* can = front->getComponent<CanBottle>();
  if (!colour || !can || !(colour->GetColor() == boxColor)) return false;
  can->JumpToTarget(emptyPositionForCan);
  StartConveyorBeltMovement();
  return true;
}

void ConveyorBelt::StartConveyorBeltMovement() {
  readPositions();
  if (canPositions.size() < 2) return;  // no spacing to shift by
  startRoutine(Shift());
}

plat::Routine ConveyorBelt::Shift() {
  // Shifts can overlap, so they are counted: with two running, the first to end leaves 1 and
  // isMovingCans stays true until the second brings it to 0.
  ++runningShifts_;
  isMovingCans = true;
  const float spacing = plat::Vec3::distance(canPositions[0]->position(), canPositions[1]->position());
  // Detaching the front can empties place 0, without which the loop below would find it taken and
  // leave the next can where it is.
  if (plat::GameObject* front = canAt(0)) front->transform().setParent(nullptr, true);
  // Going from front to back lets each move free the place the next can needs. A can behind a
  // place that is still taken stays put, and none moves more than one place per shift.
  for (size_t k = 1; k < canPositions.size(); ++k) {
    plat::GameObject* can = canAt(k);
    if (!can || canAt(k - 1)) continue;
    can->transform().setParent(canPositions[k - 1].get(), true);
    // The can already belongs to its new place while it glides, so canAt sees the new layout at
    // once.
    startRoutine(MoveCan(&can->transform(), canPositions[k - 1]));
  }
  if (!pendingCanColors.empty() && canBottlePrefab) {
    plat::Transform* last = canPositions.back().get();
    plat::GameObject* can = gameObject().runtime().instantiate(
        *canBottlePrefab, last->position() + plat::Vec3(0, 0, spacing), plat::Quat::identity());
    if (can) {
      const StackColor colour = pendingCanColors.front();
      pendingCanColors.erase(pendingCanColors.begin());
      SetCanColor(can, colour, false);
      can->transform().setParent(last, true);
      // Waiting here lets the new can arrive before the board is asked for matches; with no colour
      // pending there is no such wait.
      co_await MoveCan(&can->transform(), last);
      ++currentCanCount;
    }
  }
  if (ShowcaseParent* root = ShowcaseParent::Find(*this))
    if (auto* board = root->getComponentInChildren<BoxJumpController>()) board->CheckForSameColoredCansInFirstRowsBoxes();
  isMovingCans = --runningShifts_ > 0;
}

// Both references are tested again after each frame, since either object may be gone by then. The
// target's position is also read anew, so a moving place is followed.
plat::Routine ConveyorBelt::MoveCan(plat::Ref<plat::Transform> can, plat::Ref<plat::Transform> target) {
  if (!can || !target) co_return;
  const plat::Vec3 start = can->position();
  float elapsed = 0;
  for (;;) {
    const float dt = plat::Time::deltaTime();
    elapsed += dt;
    if (conveyorBeltMeshRenderer)
      if (auto m = conveyorBeltMeshRenderer->material())
        m->setMainTextureOffset(m->mainTextureOffset() + plat::Vec2(-kScrollSpeed * dt, 0));
    if (!can || !target) co_return;
    if (elapsed >= kCanMoveSeconds) break;
    can->setPosition(plat::Vec3::lerp(start, target->position(), elapsed / kCanMoveSeconds));
    co_await plat::nextFrame();
  }
  can->setPosition(target->position());
}

void ConveyorBelt::fillUp() {
  readPositions();
  // Immediate destruction matters here, because the places are read again below and must already
  // count as empty.
  for (size_t i = 0; i < canPositions.size(); ++i)
    if (plat::GameObject* can = canAt(i)) gameObject().runtime().destroyImmediate(can);
  currentCanCount = 0;
  const size_t total = static_cast<size_t>(std::max(totalCans, 0));
  // Extra entries are cut and missing ones become Blue: three colours with totalCans 5 gain two
  // Blue.
  selectedCanColors.resize(total, StackColor::Blue);
  readPositions();
  // Ends at the shorter of places and totalCans. Eight cans on five places fill five, and start()
  // later queues the other three colours.
  for (size_t i = 0; i < canPositions.size() && currentCanCount < totalCans; ++i) {
    if (canAt(i) || !canBottlePrefab) continue;
    plat::GameObject* can = gameObject().runtime().instantiate(*canBottlePrefab, canPositions[i].get(), false);
    if (!can) continue;
    can->transform().setLocalPosition(plat::Vec3::zero());
    can->transform().setLocalRotation(plat::Quat::identity());
    SetCanColor(can, static_cast<int>(i), true);
    ++currentCanCount;
  }
}

void ConveyorBelt::update() {
  // The flag works as a one-shot request and is cleared before the work, so one setting gives one
  // refill.
  if (fillUpLineWithCans) {
    fillUpLineWithCans = false;
    fillUp();
  }
  if (updateCanColors) {
    updateCanColors = false;
    readPositions();
    for (size_t i = 0; i < canPositions.size(); ++i)
      if (plat::GameObject* can = canAt(i)) SetCanColor(can, static_cast<int>(i), true);
  }
}

void ConveyorBelt::lateUpdate() {
  if (developmentKeys && plat::Application::isPlaying() && plat::Input::getKeyUp(plat::KeyCode::J))
    StartConveyorBeltMovement();
}

}  // namespace Vantorel
