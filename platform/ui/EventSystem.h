#pragma once
// EventSystem: the interface pointer module. Each frame, before colliders get
// the pointer, it ray casts the primary pointer (left mouse button or first
// touch) over the interface graphics in draw order (overlay canvases above
// camera and world canvases, then canvas sortingOrder, then hierarchy order:
// later drawn is on top), honouring raycastTarget, canvas groups and hit
// filters. The nearest handler on or above the topmost element gets press,
// release, click (release over the element that was pressed) and drag events.
// A press taken by the interface is claimed so colliders do not also get it.
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"
#include "platform/math/Vec2.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

namespace plat {

class Camera;
class InputModule;
class Transform;

class EventSystem final : public RuntimeModule {
 public:
  /// What the pointer did this frame.
  struct PointerSample {
    bool present = false;   ///< a mouse or touch pointer exists
    int pointerId = -1;     ///< -1 mouse, else the touch finger id
    Vec2 position;          ///< screen pixels, origin bottom-left
    bool down = false;      ///< went down this frame
    bool held = false;      ///< is down
    bool up = false;        ///< went up this frame
  };
  using PointerSource = std::function<PointerSample()>;

  explicit EventSystem(Runtime& rt);              ///< also creates the input module it reads

  static EventSystem* current();                    ///< the current runtime's enabled event system, or null
  int order() const override { return -100; }       ///< before the collider pointer dispatcher
  void frameBegin() override;
  void pointerPhase() override;
  void sceneChanged() override;

  bool enabled() const { return enabled_; }         ///< a disabled system delivers nothing
  void setEnabled(bool on);
  int pixelDragThreshold() const { return dragThreshold_; }  ///< pixels a held pointer moves before dragging
  void setPixelDragThreshold(int px);
  /// Replaces where the pointer is read from (default: the input module); null restores the default.
  void setPointerSource(PointerSource s) { source_ = std::move(s); }

  /// True when the primary pointer is over an interface element that takes ray casts.
  bool isPointerOverGameObject() const;
  /// Every element under the event's position, topmost first (out is cleared first).
  void raycastAll(const PointerEventData& e, std::vector<RaycastResult>& out) const;
  std::vector<RaycastResult> raycastAt(const Vec2& screenPoint) const;  ///< the same for a screen point
  const PointerEventData& pointer() const { return data_; }  ///< state of the primary pointer
  const RaycastResult& currentRaycast() const { return current_; }  ///< topmost element at the last press/release

  GameObject* currentSelectedGameObject() const { return selected_.get(); }
  void setSelectedGameObject(GameObject* go);       ///< deselects the old selection, selects the new one

  /// Nearest object on or above go with an enabled component implementing T (null when none).
  template <class T>
  static GameObject* findHandler(GameObject* go);

 private:
  PointerSample sample() const;
  void refreshCanvases() const;
  void collect(Transform& t, int order, Camera* cam, int& depth, const Vec2& sp, std::vector<RaycastResult>& out) const;
  void press(const PointerSample& s);
  void hold(const PointerSample& s);
  void release(const PointerSample& s);
  void claim();
  void resetPress();
  void setCurrent(const RaycastResult& r);
  template <class T, class F>
  void send(GameObject* go, const char* what, F&& f);

  InputModule* input_;  // owned by the runtime, lives as long as this module
  bool enabled_ = true;
  int dragThreshold_ = 10;
  PointerSource source_;
  PointerEventData data_;
  RaycastResult current_;
  Ref<GameObject> clickObject_;   // object that takes a click if the press is released over it
  bool eligibleForClick_ = false;
  Ref<GameObject> selected_;
  bool held_ = false;
};

template <class T>
GameObject* EventSystem::findHandler(GameObject* go) {
  for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
    GameObject& o = t->gameObject();
    if (!o.activeInHierarchy()) continue;
    for (Component* c : o.components())
      if (dynamic_cast<T*>(c) && c->isEnabled()) return &o;
  }
  return nullptr;
}

}  // namespace plat
