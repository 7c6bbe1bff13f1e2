/*
 * Switches the child objects of a level on and off so that one layer above the base, or all of
 * them, can be seen. currentLayer is the shared state: the Load methods move it, then bring the
 * active children, the label and the arrow buttons in line with it. start picks between the played
 * view and the layer-by-layer view.
 */
#include "mechanics/LayersManager.h"

#include <string>

#include "framework/ShowcaseParent.h"
#include "mechanics/LevelCreator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Vantorel {

void LayersManager::registerOps(plat::OpTable<LayersManager>& t) {
  t.add("LoadNextLayer", &LayersManager::LoadNextLayer);
  t.add("LoadPreviousLayer", &LayersManager::LoadPreviousLayer);
  t.add("LoadAllLayers", &LayersManager::LoadAllLayers);
  t.add("UpdateCurrentLayerText", &LayersManager::UpdateCurrentLayerText);
}

int LayersManager::layerCount() const { return static_cast<int>(transform().childCount()); }

plat::Transform* LayersManager::GetCurrentLayerTransform() const {
  if (currentLayer < 0 || currentLayer >= layerCount()) return nullptr;
  return transform().child(static_cast<size_t>(currentLayer));
}

// Starts at child 1, so the base is never touched; passing 0 hides everything above it.
void LayersManager::showOnly(int layer) {
  for (int k = 1; k < layerCount(); ++k) transform().child(static_cast<size_t>(k))->gameObject().setActive(k == layer);
}

void LayersManager::start() {
  currentLayer = 0;
  // A LevelCreator among the parents keeps the layer-by-layer view even in game mode.
  if (ShowcaseParent::InGameMode(*this) && !getComponentInParent<LevelCreator>(true)) {
    for (int k = 1; k < layerCount(); ++k) {
      plat::Transform* layer = transform().child(static_cast<size_t>(k));
      layer->gameObject().setActive(true);
      if (plat::Transform* plane = layer->find("PlaneLayer")) plane->gameObject().setActive(false);
    }
    return;
  }
  showOnly(0);
  UpdateCurrentLayerText();
  if (previousLayerButton) previousLayerButton->setActive(false);
  if (nextLayerButton) nextLayerButton->setActive(true);
  // Comes last because it overrides the state set above: with 3 layers the label becomes "Layer:
  // 3" and the arrows swap.
  if (loadAllLayersOnStart) LoadAllLayers();
}

void LayersManager::UpdateCurrentLayerText() {
  if (currentLayerText) currentLayerText->setText("Layer: " + std::to_string(currentLayer + 1));
}

void LayersManager::LoadAllLayers() {
  // Without children this becomes -1, for which GetCurrentLayerTransform returns null.
  currentLayer = layerCount() - 1;
  for (int k = 0; k < layerCount(); ++k) transform().child(static_cast<size_t>(k))->gameObject().setActive(true);
  UpdateCurrentLayerText();
  if (previousLayerButton) previousLayerButton->setActive(true);
  if (nextLayerButton) nextLayerButton->setActive(false);
}

void LayersManager::LoadNextLayer() {
  if (currentLayer + 1 >= layerCount()) return;
  showOnly(++currentLayer);
  UpdateCurrentLayerText();
  // With 3 layers, stepping from index 1 to 2 hides the next arrow, since 2 + 1 is not below 3.
  if (nextLayerButton) nextLayerButton->setActive(currentLayer + 1 < layerCount());
  if (previousLayerButton) previousLayerButton->setActive(true);
}

void LayersManager::LoadPreviousLayer() {
  if (currentLayer - 1 < 0) return;
  showOnly(--currentLayer);
  UpdateCurrentLayerText();
  if (nextLayerButton) nextLayerButton->setActive(true);
  if (previousLayerButton) previousLayerButton->setActive(currentLayer > 0);
}

}  // namespace Vantorel
