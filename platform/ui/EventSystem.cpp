#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/BeginDragHandler.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/EndDragHandler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerClickHandler.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Selectable.h"
#include "platform/input/InputModule.h"

namespace plat {

EventSystem::EventSystem(Runtime& rt) : RuntimeModule(rt), input_(&rt.module<InputModule>()) {}

EventSystem* EventSystem::current() {
  Runtime* rt = Runtime::tryCurrent();
  EventSystem* es = rt ? rt->findModule<EventSystem>() : nullptr;
  return es && es->enabled_ ? es : nullptr;
}

void EventSystem::setEnabled(bool on) {
  if (!on && enabled_) resetPress();
  enabled_ = on;
}

void EventSystem::setPixelDragThreshold(int px) {
  if (px < 0) {
    Log::error("EventSystem: drag threshold ", px, " refused");
    return;
  }
  dragThreshold_ = px;
}

EventSystem::PointerSample EventSystem::sample() const {
  if (source_) return source_();
  PointerSample s;
  const InputModule& in = *input_;
  if (!in.simulateMouseWithTouches() && in.touchCount() > 0) {
    Touch t = in.touch(0);
    s.present = true;
    s.pointerId = t.fingerId;
    s.position = t.position;
    s.down = t.phase == TouchPhase::Began;
    s.up = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    s.held = !s.up;
    return s;
  }
  // Touches drive mouse button 0 unless switched off, so the mouse state covers both.
  s.present = true;
  s.pointerId = -1;
  s.position = Vec2(in.mousePosition().x, in.mousePosition().y);
  s.down = in.mouseButtonDown(0);
  s.held = in.mouseButton(0);
  s.up = in.mouseButtonUp(0);
  return s;
}

void EventSystem::frameBegin() { refreshCanvases(); }

void EventSystem::refreshCanvases() const {
  for (Canvas* c : Canvas::rootCanvases(runtime())) c->refreshIfChanged();
}

void EventSystem::sceneChanged() {
  resetPress();
  selected_.reset();
}

void EventSystem::resetPress() {
  data_.pressedObject.reset();
  data_.dragObject.reset();
  data_.dragging = false;
  clickObject_.reset();
  eligibleForClick_ = false;
  held_ = false;
}

void EventSystem::setCurrent(const RaycastResult& r) {
  current_ = r;
  data_.hitObject = r.gameObject;
  data_.hitPoint = r.worldPosition;
  data_.hitDistance = r.distance;
  data_.hitNormal = Vec3::zero();
  if (GameObject* go = r.gameObject.get()) data_.hitNormal = go->transform().rotation() * Vec3::back();
}

template <class T, class F>
void EventSystem::send(GameObject* go, const char* what, F&& f) {
  if (!go) return;
  // Handlers may destroy their own object or its components: hold handles, check them before each call.
  Ref<GameObject> keepGo(go);
  std::vector<Ref<Component>> handlers;
  for (Component* c : go->components())
    if (dynamic_cast<T*>(c)) handlers.emplace_back(c);
  for (auto& r : handlers) {
    if (!keepGo || !keepGo->activeInHierarchy()) return;
    Component* c = r.get();
    if (!c || c->pendingDestroy() || !c->isEnabled()) continue;
    runtime().safeCall(*c, what, [&] { f(*dynamic_cast<T*>(c)); });
  }
}

void EventSystem::collect(Transform& t, int order, Camera* cam, int& depth, const Vec2& sp,
                          std::vector<RaycastResult>& out) const {
  GameObject& go = t.gameObject();
  if (!go.activeInHierarchy()) return;
  // A nested canvas that overrides sorting starts its own draw order.
  if (auto* c = go.getComponent<Canvas>(); c && c->isEnabled() && c->overrideSorting() && !c->isRootCanvas())
    order = c->sortingOrder();
  for (Graphic* g : go.getComponents<Graphic>()) {
    if (!g->isEnabled()) continue;
    int d = depth++;
    if (!g->raycastTarget() || !CanvasGroup::allowsRaycasts(go)) continue;
    if (!g->raycast(sp, cam)) continue;
    RaycastResult r;
    r.gameObject = Ref<GameObject>(&go);
    r.graphic = Ref<Graphic>(g);
    r.layer = go.layer();
    r.sortingOrder = order;
    r.depth = d;
    r.screenPosition = sp;
    Vec3 w;
    if (RectUtility::screenPointToWorldPointInRectangle(*g->rectTransform(), sp, cam, w)) {
      r.worldPosition = w;
      r.distance = cam ? Vec3::distance(RectUtility::screenPointToRay(cam, sp).origin, w) : 0.0f;
    }
    out.push_back(std::move(r));
  }
  for (Transform* child : t.children()) collect(*child, order, cam, depth, sp, out);
}

std::vector<RaycastResult> EventSystem::raycastAt(const Vec2& sp) const {
  struct Hit {
    RaycastResult r;
    bool overlay;
  };
  std::vector<Hit> hits;
  for (Canvas* c : Canvas::rootCanvases(runtime())) {
    c->refreshIfChanged();
    Camera* cam = c->eventCamera();
    bool overlay = cam == nullptr;
    std::vector<RaycastResult> part;
    int depth = 0;
    collect(c->transform(), c->sortingOrder(), cam, depth, sp, part);
    for (auto& r : part) hits.push_back({std::move(r), overlay});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.overlay != b.overlay) return a.overlay;  // overlays are drawn over everything else
    if (a.r.sortingOrder != b.r.sortingOrder) return a.r.sortingOrder > b.r.sortingOrder;
    if (a.r.depth != b.r.depth) return a.r.depth > b.r.depth;
    return a.r.distance < b.r.distance;
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(std::move(h.r));
  return out;
}

void EventSystem::raycastAll(const PointerEventData& e, std::vector<RaycastResult>& out) const {
  out = raycastAt(e.position);
}

bool EventSystem::isPointerOverGameObject() const {
  PointerSample s = sample();
  if (!s.present) return false;
  return !raycastAt(s.position).empty();
}

void EventSystem::setSelectedGameObject(GameObject* go) {
  GameObject* old = selected_.get();
  if (old == go) return;
  selected_ = Ref<GameObject>(go);
  if (old) send<Selectable>(old, "onDeselect", [](Selectable& s) { s.onDeselect(); });
  if (go && selected_.get() == go) send<Selectable>(go, "onSelect", [](Selectable& s) { s.onSelect(); });
}

void EventSystem::claim() { input_->claimPointer(); }

void EventSystem::press(const PointerSample& s) {
  std::vector<RaycastResult> hits = raycastAt(s.position);
  setCurrent(hits.empty() ? RaycastResult() : hits.front());
  data_.pointerId = s.pointerId;
  data_.button = 0;
  data_.position = s.position;
  data_.delta = Vec2::zero();
  data_.pressPosition = s.position;
  data_.dragging = false;
  data_.camera.reset();
  if (Graphic* g = current_.graphic.get())
    if (Canvas* c = g->canvas()) data_.camera = Ref<Camera>(c->eventCamera());
  GameObject* hit = current_.gameObject.get();
  GameObject* pressGo = findHandler<PointerDownHandler>(hit);
  GameObject* clickGo = findHandler<PointerClickHandler>(hit);
  data_.pressedObject = Ref<GameObject>(pressGo ? pressGo : clickGo);
  data_.dragObject = Ref<GameObject>(findHandler<DragHandler>(hit));
  clickObject_ = Ref<GameObject>(clickGo);
  eligibleForClick_ = true;
  held_ = true;
  if (hit) claim();
  // Pressing selects the pressed control (or clears the selection).
  GameObject* sel = data_.pressedObject.get();
  setSelectedGameObject(sel && sel->getComponent<Selectable>() ? sel : nullptr);
  if (pressGo) send<PointerDownHandler>(pressGo, "onPointerPress", [&](PointerDownHandler& h) { h.onPointerPress(data_); });
}

void EventSystem::hold(const PointerSample& s) {
  data_.delta = s.position - data_.position;
  data_.position = s.position;
  if (data_.pressedObject || data_.dragObject || current_.gameObject) claim();
  GameObject* dragGo = data_.dragObject.get();
  if (!dragGo) return;
  if (!data_.dragging) {
    float t = static_cast<float>(dragThreshold_);
    if ((s.position - data_.pressPosition).sqrMagnitude() < t * t) return;
    data_.dragging = true;
    send<BeginDragHandler>(dragGo, "onBeginDrag", [&](BeginDragHandler& h) { h.onBeginDrag(data_); });
    // Dragging something else than what was pressed cancels the press and its click.
    if (GameObject* p = data_.pressedObject.get(); p && p != dragGo) {
      send<PointerUpHandler>(p, "onPointerRelease", [&](PointerUpHandler& h) { h.onPointerRelease(data_); });
      data_.pressedObject.reset();
      eligibleForClick_ = false;
    }
  }
  dragGo = data_.dragObject.get();
  if (dragGo && data_.delta.sqrMagnitude() > 0)
    send<DragHandler>(dragGo, "onDrag", [&](DragHandler& h) { h.onDrag(data_); });
}

void EventSystem::release(const PointerSample& s) {
  data_.delta = s.position - data_.position;
  data_.position = s.position;
  std::vector<RaycastResult> hits = raycastAt(s.position);
  setCurrent(hits.empty() ? RaycastResult() : hits.front());
  GameObject* under = findHandler<PointerClickHandler>(current_.gameObject.get());
  if (GameObject* p = data_.pressedObject.get())
    send<PointerUpHandler>(p, "onPointerRelease", [&](PointerUpHandler& h) { h.onPointerRelease(data_); });
  if (GameObject* c = clickObject_.get(); c && eligibleForClick_ && c == under)
    send<PointerClickHandler>(c, "onPointerClick", [&](PointerClickHandler& h) { h.onPointerClick(data_); });
  if (GameObject* d = data_.dragObject.get(); d && data_.dragging)
    send<EndDragHandler>(d, "onEndDrag", [&](EndDragHandler& h) { h.onEndDrag(data_); });
  resetPress();
}

void EventSystem::pointerPhase() {
  if (!enabled_) return;
  PointerSample s = sample();
  if (!s.present) {
    if (held_) resetPress();
    return;
  }
  if (s.down) {
    if (held_) release(s);  // a missed release: end the old press first
    press(s);
    if (s.up) release(s);   // pressed and released within one frame
    return;
  }
  if (held_ && s.up) {
    release(s);
    return;
  }
  if (held_ && s.held) {
    hold(s);
    return;
  }
  if (held_ && !s.held) resetPress();
  data_.delta = s.position - data_.position;
  data_.position = s.position;
}

}  // namespace plat
