/*
 * Counts PartRemoved calls against the child count taken in start and swaps the two models when
 * they match.
 */
#include "jam/ModelManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void ModelManager::registerOps(plat::OpTable<ModelManager>& t) { t.add("PartRemoved", &ModelManager::PartRemoved); }

void ModelManager::start() {
  if (secondModel) secondModel->setActive(false);
  totalParts = firstModel ? static_cast<int>(firstModel->transform().childCount()) : 0;
}

void ModelManager::PartRemoved() {
  ++removedPartsCount;
  // Equality lets the swap run once: with 3 parts, on the third call.
  if (removedPartsCount != totalParts) return;
  if (firstModel) firstModel->setActive(false);
  if (secondModel) secondModel->setActive(true);
}
