/*
 * Brings the child counts under two parents to numberOfObjects and links the two sides.
 * AdjustChildCount measures both parents, queues the surplus of each for removal, then has
 * AddMissingChildren create objects together with their visuals. A new visual is tied to its
 * object through FollowObject, while belts are matched to visuals by child index, so the order of
 * children under both parents matters.
 */
#include "framework/SpawnObjectsAndTheirVisuals.h"

#include "framework/FollowObject.h"
#include "mechanics/ConveyorBelt.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Vantorel {

void SpawnObjectsAndTheirVisuals::registerOps(plat::OpTable<SpawnObjectsAndTheirVisuals>& t) {
  t.add("AdjustChildCount", &SpawnObjectsAndTheirVisuals::AdjustChildCount);
}

void SpawnObjectsAndTheirVisuals::onValidate() {
  if (!visualPrefab || !objectParent || !visualParent)
    plat::Log::warning("SpawnObjectsAndTheirVisuals '", name(), "': the visual template or a parent is missing");
}

void SpawnObjectsAndTheirVisuals::AdjustChildCount() {
  if (!objectParent || !visualParent) {
    onValidate();
    return;
  }
  // Both counts are taken before anything is added or removed, so the steps below work from one
  // consistent measurement.
  const int o = static_cast<int>(objectParent->childCount());
  const int v = static_cast<int>(visualParent->childCount());
  if (numberOfObjects < o) DeferRemoveExcessChildren(objectParent.get(), o - numberOfObjects);
  if (numberOfObjects < v) DeferRemoveExcessChildren(visualParent.get(), v - numberOfObjects);
  if (o < numberOfObjects) AddMissingChildren(numberOfObjects - o);
  if (spawnerType != TypeOfSpawner::ConveyorBelt) return;
  // Removal waits for the end of the frame, so children queued above can still be part of these
  // counts. The smaller count bounds the pairing, which keeps the index valid on both sides.
  const size_t n = std::min(objectParent->childCount(), visualParent->childCount());
  for (size_t i = 0; i < n; ++i) {
    auto* belt = objectParent->child(i)->gameObject().getComponent<ConveyorBelt>();
    plat::Transform* visual = visualParent->child(i);
    // The renderer is searched for under the visual's first child, so a visual without children is
    // skipped, as is an object that carries no belt.
    if (!belt || visual->childCount() == 0) continue;
    if (plat::Transform* surface = visual->child(0)->find("ConveyorBelt"))
      belt->conveyorBeltMeshRenderer = surface->gameObject().getComponent<plat::MeshRenderer>();
  }
}

void SpawnObjectsAndTheirVisuals::AddMissingChildren(int missingCount) {
  if (!objectParent || !visualParent) return;
  plat::Runtime& rt = gameObject().runtime();
  for (int k = 0; k < missingCount; ++k) {
    plat::GameObject* obj = nullptr;
    if (objectPrefab) {
      obj = rt.instantiate(*objectPrefab, objectParent.get());
    } else {
      // Without an object template, a cube primitive is created and its components other than the
      // transform are removed, leaving a plain node for a visual to follow.
      obj = plat::Primitives::create(plat::PrimitiveType::Cube, "", objectParent.get());
      RemoveAllComponents(obj);
    }
    if (!visualPrefab) {
      plat::Log::warning("SpawnObjectsAndTheirVisuals '", name(), "': no visual template; '", obj->name(),
                         "' has no visual");
      // The object made above stays in place; only its visual is left out.
      continue;
    }
    plat::GameObject* visual = rt.instantiate(*visualPrefab, visualParent.get());
    // A visual template without FollowObject is still instantiated, but nothing links it to the
    // object.
    if (auto* follow = visual->getComponent<FollowObject>()) {
      follow->objectToFollow = &obj->transform();
      follow->followOffset = visualFollowOffset;
    }
  }
}

void SpawnObjectsAndTheirVisuals::DeferRemoveExcessChildren(plat::Transform* parent, int excessCount) {
  if (!parent) return;
  const int n = static_cast<int>(parent->childCount());
  // Runs from the last child down: with 5 children and an excess of 2 it removes indices 4 and 3.
  // The i >= 0 test stops the loop when the excess is larger than the child count.
  for (int i = n - 1; i >= 0 && i >= n - excessCount; --i)
    gameObject().runtime().destroy(&parent->child(static_cast<size_t>(i))->gameObject());
}

void SpawnObjectsAndTheirVisuals::RemoveAllComponents(plat::GameObject* obj) {
  if (!obj) return;
  for (plat::Component* c : obj->components())
    if (c != &obj->transform()) obj->runtime().destroyImmediate(c);
}

}  // namespace Vantorel
