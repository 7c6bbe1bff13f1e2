#pragma once
// Canvas: the root of an interface tree. A screen overlay canvas covers the
// screen in pixels (its world space is screen space), a screen camera canvas
// is placed in front of its camera at planeDistance, and a world canvas is
// placed by its own Transform. Canvases are drawn in ascending sortingOrder;
// a nested canvas joins its parent's order unless it overrides sorting.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace plat {

class Camera;
class Runtime;

class Canvas final : public Behaviour {
  PLAT_COMPONENT(Canvas, Behaviour)

 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  Canvas() = default;

  RenderMode renderMode() const { return renderMode_; }
  void setRenderMode(RenderMode m);
  Camera* worldCamera() const;                                ///< camera of a camera or world canvas
  void setWorldCamera(Camera* c);
  float planeDistance() const { return planeDistance_; }      ///< distance of a camera canvas from its camera
  void setPlaneDistance(float d);
  int sortingOrder() const { return sortingOrder_; }          ///< higher draws later (on top)
  void setSortingOrder(int o) { sortingOrder_ = o; }
  bool overrideSorting() const { return overrideSorting_; }   ///< a nested canvas sorts on its own
  void setOverrideSorting(bool on) { overrideSorting_ = on; }
  float scaleFactor() const;                                  ///< from a CanvasScaler on the object, else own value
  void setScaleFactor(float f);                               ///< used without a CanvasScaler
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

  /// Enabled canvases of live objects with no enabled canvas above them, in creation order (no scene search).
  static std::vector<Canvas*> rootCanvases(Runtime& rt);
  bool isRootCanvas() const;                                  ///< no enabled canvas above it
  Canvas* rootCanvas();                                       ///< topmost enabled canvas on or above it
  Canvas* sortingCanvas();                                    ///< canvas whose sortingOrder applies to it
  /// Camera used for pointer ray casts and conversions: null for an overlay (or a camera canvas without one).
  Camera* eventCamera() const;
  Vec2 screenSize() const;                                    ///< current screen size in pixels

  /// Places a root screen canvas (size, position, scale) for the current screen; re-lays out the tree.
  void refresh();
  /// Places the root if the screen, scale or camera changed since the last refresh.
  void refreshIfChanged();

  void awake() override;
  void onEnable() override;                                   ///< also registers it (EnabledRegistry<Canvas>)
  void onDisable() override;                                  ///< leaves the registry
  void lateUpdate() override;                                 ///< follows screen, scale and camera changes

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1;
  float referencePixelsPerUnit_ = 100;
  // What the last refresh saw.
  Vec2 lastScreen_{-1, -1};
  float lastScale_ = -1;
};

}  // namespace plat
