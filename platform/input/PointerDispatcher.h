#pragma once
// PointerDispatcher: collider pointer callbacks. Each frame (pointer phase) it
// casts the primary pointer (mouse button 0, which the first touch drives by
// default) from Camera::main() into the physics world (the camera's culling
// mask within the default query layers, up to the far plane) and calls, on
// every component of the hit collider's object:
//   onPointerEnter / onPointerExit  when the object under the pointer changes;
//   onPointerDown                   on a press over it;
//   onPointerDrag                   on each later frame the press is held (to the pressed object);
//   onPointerUp                     on release (to the pressed object, wherever the pointer is);
//   onPointerTap                    on release over the same object it was pressed on.
// Callbacks go to every live component of an active object, as messages do, enabled or not.
// Components implementing PointerDragTarget on the pressed object or above it get
// onBeginDrag once the pointer moved dragThreshold pixels from the press, onDrag on
// every frame it moves, and onEndDrag on release.
// A press claimed by the interface (InputModule::claimPointer) reaches no collider
// (hover still follows the pointer).
// Hover needs a mouse, or a held pointer on touch screens.
#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"
#include "platform/input/PointerEventData.h"
#include "platform/math/Vec2.h"
#include "platform/physics/RaycastHit.h"

namespace plat {

class Camera;
class Component;
class GameObject;

class PointerDispatcher final : public RuntimeModule {
 public:
  explicit PointerDispatcher(Runtime& rt) : RuntimeModule(rt) {}
  /// Runs after the interface event system, which uses a lower order (e.g. 50) so it can claim presses.
  static constexpr int kOrder = 100;
  int order() const override { return kOrder; }
  void pointerPhase() override;
  void sceneChanged() override;                        ///< forgets hover, press and drag

  float dragThreshold() const { return dragThreshold_; }  ///< pixels before a drag begins (default 10)
  void setDragThreshold(float px) { dragThreshold_ = px < 0 ? 0 : px; }
  GameObject* hovered() const { return hover_.get(); }    ///< object under the pointer (this frame)
  GameObject* pressed() const { return press_.get(); }    ///< object of the held press
  const PointerEventData& eventData() const { return data_; }

  /// Casts a screen point from a camera as the dispatcher does; false outside its viewport or on no hit.
  static bool castPointer(const Camera& cam, const Vec2& screen, RaycastHit& hit);

 private:
  void send(const Ref<GameObject>& target, void (Component::*fn)(), const char* what);
  enum class DragStep { Begin, Drag, End };
  void sendDrag(DragStep step);
  static GameObject* findDragObject(GameObject* hit);

  Ref<GameObject> hover_;
  Ref<GameObject> press_;
  Ref<GameObject> drag_;
  bool dragging_ = false;
  bool havePos_ = false;
  Vec2 lastPos_;
  float dragThreshold_ = 10;
  PointerEventData data_;
};

}  // namespace plat
