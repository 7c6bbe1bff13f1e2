#pragma once
// LayersManager: the layers of a layered level (the object's children; child
// 0 is the base layer and always shown). In the creator one layer is edited
// at a time; in the game every layer shows and the placing planes hide.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
class Text;
class Transform;
}

namespace Vantorel {

class LayersManager : public plat::Behaviour {
  PLAT_COMPONENT(LayersManager, plat::Behaviour)

 public:
  plat::Ref<plat::Text> currentLayerText;  ///< "Layer: " + the current index + 1
  bool loadAllLayersOnStart = false;
  plat::Ref<plat::GameObject> previousLayerButton, nextLayerButton;
  int currentLayer = 0;                    ///< index of the current layer

  /// Game mode outside a creator: all layers shown, their "PlaneLayer" hidden. Otherwise only the
  /// base layer, label and arrows for layer 0 (then all layers with loadAllLayersOnStart).
  void start() override;
  void LoadNextLayer();      ///< the next layer becomes the only one shown above the base
  void LoadPreviousLayer();  ///< the previous layer likewise (at 0 only the base remains)
  void LoadAllLayers();      ///< every layer shown, the last one current
  void UpdateCurrentLayerText();
  plat::Transform* GetCurrentLayerTransform() const;  ///< the child at currentLayer (null when none)
  int layerCount() const;
  static void registerOps(plat::OpTable<LayersManager>& t);

 private:
  void showOnly(int layer);
};

}  // namespace Vantorel
