#include "jam/ContainersManager.h"

#include "platform/core/GameObject.h"

void ContainersManager::DisableAllContainers() {
  // The container queue is the manager's own children; a shown result parks them all.
  for (plat::Transform* c : transform().children()) c->gameObject().setActive(false);
}
