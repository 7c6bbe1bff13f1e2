/*
 * Turns taps into box jumps and jumps into matching passes. update finds the tapped object, TapOn
 * re-parents the boxes at once and starts JumpBox for the visible flight, and the landing asks for
 * a pass that Matching carries out belt by belt. A slot's first child is its box, so the hierarchy
 * itself records what stands where, with reservedTopSlots on top of it for boxes still in the air.
 * start must have read the slots and belts before taps or passes can do anything.
 */
#include "mechanics/BoxJumpController.h"

#include <algorithm>
#include <cmath>

#include "framework/CheckForMoreTargetPositions.h"
#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoxSpacesForCans.h"
#include "mechanics/ConveyorBelt.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace Vantorel {

void BoxJumpController::registerOps(plat::OpTable<BoxJumpController>& t) {
  t.add("CheckForSameColoredCansInFirstRowsBoxes", &BoxJumpController::CheckForSameColoredCansInFirstRowsBoxes);
  t.add("ReserveSlot", &BoxJumpController::ReserveSlot);
  t.add("ReleaseSlot", &BoxJumpController::ReleaseSlot);
}

plat::Vec3 BoxJumpController::ArcPoint(const plat::Vec3& start, const plat::Vec3& target, float height, float t) {
  return start + (target - start) * t + plat::Vec3::up() * (height * std::sin(t * 3.14159265f));
}

void BoxJumpController::readSlots() {
  auto read = [](const plat::Ref<plat::Transform>& holder, std::vector<plat::Ref<plat::Transform>>& out) {
    out.clear();
    if (holder)
      for (plat::Transform* c : holder->children()) out.emplace_back(c);
  };
  read(topLineHolder, topLineSlots);
  read(middleLineHolder, middleLineSlots);
  read(bottomLineHolder, bottomLineSlots);
}

// Matching offers cans in this order, so the x position of a belt is its priority. The stable sort
// leaves belts with equal x in the order they were found.
void BoxJumpController::sortBelts() {
  sortedConveyorBelts.clear();
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  std::vector<ConveyorBelt*> belts =
      (root ? root->gameObject() : gameObject()).getComponentsInChildren<ConveyorBelt>();
  std::stable_sort(belts.begin(), belts.end(), [](ConveyorBelt* a, ConveyorBelt* b) {
    return a->transform().position().x < b->transform().position().x;
  });
  for (ConveyorBelt* b : belts) sortedConveyorBelts.emplace_back(b);
}

void BoxJumpController::start() {
  readSlots();
  // Sized from the slots just read; until then ReserveSlot and ReleaseSlot ignore every index as
  // out of range.
  reservedTopSlots.assign(topLineSlots.size(), false);
  for (auto& slot : middleLineSlots)
    if (slot && slot->childCount() > 0) OpenBoxBySettingItToAnimFirstFrame(&slot->child(0)->gameObject());
  sortBelts();
}

void BoxJumpController::ReserveSlot(int index) {
  if (index >= 0 && index < static_cast<int>(reservedTopSlots.size())) reservedTopSlots[static_cast<size_t>(index)] = true;
}

void BoxJumpController::ReleaseSlot(int index) {
  if (index >= 0 && index < static_cast<int>(reservedTopSlots.size())) reservedTopSlots[static_cast<size_t>(index)] = false;
}

bool BoxJumpController::IsSlotReserved(int index) const {
  return index >= 0 && index < static_cast<int>(reservedTopSlots.size()) && reservedTopSlots[static_cast<size_t>(index)];
}

plat::Color BoxJumpController::GetColorFromEnum(StackColors::StackColor stackColor) const {
  const int i = static_cast<int>(stackColor);
  if (!stackColors || !stackColors->validIndex(i)) return plat::Color::white();
  return stackColors->at(i);
}

void BoxJumpController::OpenBoxBySettingItToAnimFirstFrame(plat::GameObject* box) {
  if (!box) return;
  auto* anim = box->getComponent<plat::Animation>();
  if (!anim) {
    plat::Log::warning("BoxJumpController: box '", box->name(), "' has no clip animation");
    return;
  }
  // A box already playing its jump is left alone, since sampling frame 0 would throw it back to
  // the start of the clip.
  if (anim->isPlaying(jumpToFrontLineAnimName) || !anim->getClip(jumpToFrontLineAnimName)) return;
  anim->sample(jumpToFrontLineAnimName, 0);
  anim->stop(jumpToFrontLineAnimName);
}

int BoxJumpController::FirstFreeTopSlot() const {
  for (size_t j = 0; j < topLineSlots.size(); ++j)
    if (topLineSlots[j] && topLineSlots[j]->childCount() == 0 && !IsSlotReserved(static_cast<int>(j)))
      return static_cast<int>(j);
  return -1;
}

void BoxJumpController::update() {
  // Comes before the isPlaying test so that a rebuild request is also served while the application
  // is not playing.
  if (updateBoxes) rebuildBoxes();
  if (!plat::Application::isPlaying() || !plat::Input::getMouseButtonDown(0)) return;
  if (plat::EventSystem* events = plat::EventSystem::current(); events && events->isPointerOverGameObject()) return;
  plat::Camera* cam = plat::Camera::main();
  if (!cam) {
    plat::Log::warning("BoxJumpController: no main camera for the tap");
    return;
  }
  plat::RaycastHit hit;
  if (plat::Physics::raycast(cam->screenPointToRay(plat::Input::mousePosition()), hit) && hit.collider)
    TapOn(&hit.collider->gameObject());
}

void BoxJumpController::TapOn(plat::GameObject* hit) {
  if (!hit) return;
  // The slot count stands for "not found". Only the box object itself matches, so a hit on a
  // collider of one of its children is ignored, as is a tap on a top or bottom box.
  size_t column = middleLineSlots.size();
  for (size_t i = 0; i < middleLineSlots.size(); ++i)
    if (middleLineSlots[i] && middleLineSlots[i]->childCount() > 0 && middleLineSlots[i]->child(0) == &hit->transform()) {
      column = i;
      break;
    }
  if (column == middleLineSlots.size()) return;
  const int top = FirstFreeTopSlot();
  if (top < 0) return;
  plat::Transform& box = hit->transform();
  plat::Transform* slot = topLineSlots[static_cast<size_t>(top)].get();
  startRoutine(JumpBox(&box, slot->position(), true));
  // Re-parenting at once empties the middle slot, so the reserve box becomes its first child
  // below. The world pose is kept, which lets the arc start from where the box stands.
  box.setParent(slot, true);
  ReserveSlot(top);
  ++countOfCurrentlyJumpingBoxesToFirstLine;
  if (auto* anim = box.gameObject().getComponent<plat::Animation>(); anim && anim->getClip(jumpToFrontLineAnimName))
    anim->play(jumpToFrontLineAnimName);
  if (column < bottomLineSlots.size() && bottomLineSlots[column] && bottomLineSlots[column]->childCount() > 0) {
    plat::Transform* reserve = bottomLineSlots[column]->child(0);
    plat::Transform* middle = middleLineSlots[column].get();
    reserve->setParent(middle, true);
    startRoutine(JumpBox(reserve, middle->position(), false));
    if (auto* anim = reserve->gameObject().getComponent<plat::Animation>(); anim && anim->getClip(jumpToMiddleLineAnimName))
      anim->play(jumpToMiddleLineAnimName);
  }
}

// The target is a fixed point taken at the tap. Since t is clamped to 1, a long last frame cannot
// carry the box past it.
plat::Routine BoxJumpController::JumpBox(plat::Ref<plat::Transform> box, plat::Vec3 target, bool toTopLine) {
  if (!box) co_return;
  const plat::Vec3 start = box->position();
  float elapsed = 0;
  while (elapsed < jumpDuration) {
    elapsed += plat::Time::deltaTime();
    const float t = plat::mathf::clamp01(elapsed / jumpDuration);
    if (!box) break;
    box->setPosition(ArcPoint(start, target, jumpHeight, t));
    co_await plat::nextFrame();
  }
  if (box) {
    box->setPosition(target);
    // Finds the top slot by position, with a tolerance of 1e-5 units. The reservation can go
    // because the box, now a child, keeps the slot taken for FirstFreeTopSlot. A box bound for the
    // middle line normally matches no top slot and keeps its parent.
    for (size_t j = 0; j < topLineSlots.size(); ++j)
      if (topLineSlots[j] && (topLineSlots[j]->position() - target).sqrMagnitude() < 1e-10f) {
        ReleaseSlot(static_cast<int>(j));
        box->setParent(topLineSlots[j].get(), true);
        break;
      }
  }
  // Runs even if the box was destroyed in flight, so the count of jumping boxes still comes down.
  if (toTopLine) landedOnTopLine();
}

void BoxJumpController::landedOnTopLine() {
  --countOfCurrentlyJumpingBoxesToFirstLine;
  CheckForSameColoredCansInFirstRowsBoxes();
  if (auto* checker = getComponentInParent<CheckForMoreTargetPositions>(true)) checker->CheckIfAnyTargetIsFree();
}

// Requests are counted, not dropped: two boxes landing during a pass leave pendingChecks at 2, and
// the running routine makes two more passes. A second routine beside it could offer the same can
// position twice.
void BoxJumpController::CheckForSameColoredCansInFirstRowsBoxes() {
  ++pendingChecks;
  if (!isCheckingConveyorBelts) startRoutine(Matching());
}

plat::Routine BoxJumpController::Matching() {
  isCheckingConveyorBelts = true;
  while (pendingChecks > 0) {
    // Taken off before the pass, so a request that arrives during it brings another full pass over
    // the slots.
    --pendingChecks;
    for (size_t j = 0; j < topLineSlots.size(); ++j) {
      if (!topLineSlots[j] || topLineSlots[j]->childCount() == 0) continue;
      plat::Ref<plat::GameObject> box(&topLineSlots[j]->child(0)->gameObject());
      auto* spaces = box->getComponent<BoxSpacesForCans>();
      auto* colour = box->getComponent<ColorManager>();
      if (!spaces || !colour) continue;
      const plat::Color boxColor = colour->GetColor();
      plat::Transform* pos = spaces->GetNextEmptyCanPos();
      if (!pos) continue;
      for (size_t b = 0; b < sortedConveyorBelts.size(); ++b) {
        ConveyorBelt* belt = sortedConveyorBelts[b].get();
        if (belt && belt->TryToJumpSameColoredFirstCanIntoBox(boxColor, pos)) {
          spaces->SetCanPosOccupied(pos);
          // Taking the last position can start the box's removal, so the box is tested before
          // spaces is used again. Null then means full or gone, and the next slot has its turn. A
          // belt without a match leaves pos as it is for the next belt.
          pos = box ? spaces->GetNextEmptyCanPos() : nullptr;
          if (!pos) break;
          co_await plat::wait(kCanInterval);
        }
        co_await plat::nextFrame();
        if (!box) break;
        // The box may have been destroyed during the waits, so the component is fetched again
        // before the next belt.
        spaces = box->getComponent<BoxSpacesForCans>();
        if (!spaces) break;
      }
    }
  }
  isCheckingConveyorBelts = false;
}

void BoxJumpController::rebuildBoxes() {
  readSlots();
  plat::Runtime& rt = gameObject().runtime();
  // Immediate destruction matters here: place creates a box only where childCount is 0, and a
  // delayed destroy would still show the old one. The top line is left untouched.
  for (auto* line : {&middleLineSlots, &bottomLineSlots})
    for (auto& slot : *line)
      if (slot && slot->childCount() > 0) rt.destroyImmediate(&slot->child(0)->gameObject());
  auto place = [&](std::vector<plat::Ref<plat::Transform>>& slots, const std::vector<LineBox>& presence) {
    // Stops at the shorter of the two lists, so surplus entries or slots are ignored.
    for (size_t i = 0; i < presence.size() && i < slots.size(); ++i) {
      plat::Transform* slot = slots[i].get();
      if (!slot) continue;
      if (presence[i].hasBox && slot->childCount() == 0 && boxPrefab) {
        plat::GameObject* box = rt.instantiate(*boxPrefab, slot->position(), plat::Quat::identity(), slot);
        for (ColorManager* c : box->getComponentsInChildren<ColorManager>(true))
          c->ChangeColorInEditor(GetColorFromEnum(presence[i].boxColor));
      } else if (!presence[i].hasBox && slot->childCount() > 0) {
        rt.destroyImmediate(&slot->child(0)->gameObject());
      }
    }
  };
  place(middleLineSlots, middleLineBoxPresence);
  place(bottomLineSlots, bottomLineBoxPresence);
  updateBoxes = false;
}

}  // namespace Vantorel
