/*
 * Rebuilds a stack on request: update clears the old pieces, creates new ones from the template
 * for the grid type, then colours them from the list in child order. A fixed count replaces the
 * normal one for two seconds, so a request has to be served within that time to use it.
 */
#include "stacks/StackContainer.h"

#include "framework/ColorManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void StackContainer::registerOps(plat::OpTable<StackContainer>& t) {
  t.add("SetBackSpawnCountToDefault", &StackContainer::SetBackSpawnCountToDefault);
}

void StackContainer::assignTemplates() {
  if (!gridTypesAsset) return;
  // Only empty fields are filled, so a template set on the component wins over the asset's.
  if (!gridPrefabSquare) gridPrefabSquare = gridTypesAsset->gridPrefabSquare;
  if (!gridPrefabHexagon) gridPrefabHexagon = gridTypesAsset->gridPrefabHexagon;
}

void StackContainer::SetFixedSpawnCountOnce(int spawnCount) {
  // Saved before the overwrite below; the delayed call restores it.
  spawnAtStart = countOfStackToSpawn;
  invoke("SetBackSpawnCountToDefault", 2);
  countOfStackToSpawn = spawnCount;
}

void StackContainer::update() {
  if (!spawn) return;
  spawn = false;
  assignTemplates();
  plat::Transform& t = transform();
  plat::Runtime& rt = gameObject().runtime();
  while (t.childCount() > 0) rt.destroyImmediate(&t.children().back()->gameObject());
  plat::Ref<plat::GameObject> tmpl;
  if (gridType == GridTypes::GridType::Square) tmpl = gridPrefabSquare;
  else if (gridType == GridTypes::GridType::Hexagon) tmpl = gridPrefabHexagon;
  if (tmpl)
    for (int k = 0; k < countOfStackToSpawn; ++k) {
      plat::GameObject* piece = rt.instantiate(*tmpl, &t);
      if (!piece) continue;
      // Starting at k + 1 keeps the container's own position free: with a spacing of 0.104 the
      // third piece sits 0.312 up.
      piece->transform().setPosition(t.position() + plat::Vec3::up() * distanceOfStackedObjects * static_cast<float>(k + 1));
      if (setStackToDefaultLayer) piece->setLayer(0);
    }
  if (auto* anim = getComponent<plat::Animation>()) anim->play();
  stackColorsList.resize(t.childCount(), StackColors::StackColor::Blue);
  size_t i = 0;
  for (plat::Transform* piece : t.children()) {
    if (auto* cm = piece->getComponent<ColorManager>())
      if (stackColorsAsset) cm->ChangeColor(stackColorsAsset->at(static_cast<int>(stackColorsList[i])));
    // Advances for a piece without a ColorManager too, so list entries stay matched to child
    // positions.
    ++i;
  }
}

}  // namespace Vantorel
