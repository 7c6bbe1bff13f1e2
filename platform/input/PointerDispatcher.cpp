/*
 * Turns mouse button 0 into hover, press, tap and drag callbacks on scene objects. Each frame
 * pointerPhase reads InputModule, casts a ray from the main camera, refreshes data_, then handles
 * hover, press, drag and release in that order. hover_, press_ and drag_ carry the gesture from
 * frame to frame as Ref handles, since callbacks may destroy the objects they name.
 */
#include "platform/input/PointerDispatcher.h"

#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/input/PointerDragTarget.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace plat {

// Points on the viewport's edge count as inside. On either early return hit is left as the caller
// passed it.
bool PointerDispatcher::castPointer(const Camera& cam, const Vec2& screen, RaycastHit& hit) {
  Rect px = cam.pixelRect();
  if (screen.x < px.xMin() || screen.x > px.xMax() || screen.y < px.yMin() || screen.y > px.yMax()) return false;
  // Found, never created: this runs inside the frame's module phases. No world means no colliders.
  PhysicsWorld* world = cam.gameObject().runtime().findModule<PhysicsWorld>();
  if (!world) return false;
  Ray ray = cam.screenPointToRay(screen);
  // A layer must be in both masks, so one the camera doesn't draw can't be picked.
  LayerMask mask(cam.cullingMask() & kDefaultQueryMask.value);
  return world->raycast(ray.origin, ray.direction, hit, cam.farClipPlane() - cam.nearClipPlane(), mask,
                        QueryTriggers::UseGlobal);
}

void PointerDispatcher::send(const Ref<GameObject>& target, void (Component::*fn)(), const char* what) {
  GameObject* go = target.get();
  if (!go || go->pendingDestroy() || !go->activeInHierarchy()) return;
  // Handles, so a callback that destroys a component (or the object) is safe.
  std::vector<Ref<Component>> comps;
  for (Component* c : go->components()) comps.emplace_back(c);
  for (const Ref<Component>& r : comps) {
    Component* c = r.get();
    // Checked again for each component: an earlier callback may have destroyed or deactivated the
    // object, and the rest then get nothing.
    if (!c || c->pendingDestroy() || !target || !go->activeInHierarchy()) continue;
    runtime().safeCall(*c, what, [&] { (c->*fn)(); });
  }
}

// Climbs from the hit object towards the root, so the nearest object with a drag target wins,
// starting with the hit one itself.
GameObject* PointerDispatcher::findDragObject(GameObject* hit) {
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    for (Component* c : t->gameObject().components())
      if (dynamic_cast<PointerDragTarget*>(c)) return &t->gameObject();
  return nullptr;
}

void PointerDispatcher::sendDrag(DragStep step) {
  GameObject* go = drag_.get();
  if (!go || go->pendingDestroy() || !go->activeInHierarchy()) return;
  std::vector<Ref<Component>> comps;
  for (Component* c : go->components())
    if (dynamic_cast<PointerDragTarget*>(c)) comps.emplace_back(c);
  const char* what = step == DragStep::Begin ? "onBeginDrag" : step == DragStep::Drag ? "onDrag" : "onEndDrag";
  PointerEventData data = data_;  // handlers get a stable copy
  for (const Ref<Component>& r : comps) {
    Component* c = r.get();
    if (!c || c->pendingDestroy()) continue;
    // The handles hold Component, which is unrelated to PointerDragTarget, so the interface is
    // found again by a cross-cast.
    auto* h = dynamic_cast<PointerDragTarget*>(c);
    runtime().safeCall(*c, what, [&] {
      if (step == DragStep::Begin)
        h->onBeginDrag(data);
      else if (step == DragStep::Drag)
        h->onDrag(data);
      else
        h->onEndDrag(data);
    });
  }
}

// The last pointer position is kept, so the next frame's delta stays continuous.
void PointerDispatcher::sceneChanged() {
  hover_.reset();
  press_.reset();
  drag_.reset();
  dragging_ = false;
}

void PointerDispatcher::pointerPhase() {
  InputModule* in = runtime().findModule<InputModule>();
  if (!in) return;
  Vec2 pos = in->mousePosition().xy();
  bool down = in->mouseButtonDown(0), up = in->mouseButtonUp(0), held = in->mouseButton(0);
  // The first frame has no earlier position; without this test the pointer would seem to jump from
  // the origin.
  Vec2 delta = havePos_ ? pos - lastPos_ : Vec2();
  lastPos_ = pos;
  havePos_ = true;

  Camera* cam = Camera::main();
  RaycastHit hit;
  GameObject* under = nullptr;
  // With touch alone, the release frame still casts, which lets a tap find its object; the next
  // idle frame gives null and sends the exit.
  bool pointerActive = in->mousePresent() || held || down || up;
  if (cam && pointerActive && castPointer(*cam, pos, hit) && hit.collider) under = &hit.collider->gameObject();

  data_.pointerId = in->mousePresent() ? -1 : (in->touchCount() > 0 ? in->touch(0).fingerId : -1);
  data_.button = 0;
  data_.position = pos;
  data_.delta = delta;
  data_.camera = cam;
  data_.hitObject = under;
  data_.hitPoint = under ? hit.point : Vec3();
  data_.hitNormal = under ? hit.normal : Vec3();
  data_.hitDistance = under ? hit.distance : 0;

  if (hover_.get() != under) {
    Ref<GameObject> old = hover_;
    // Updated before the callbacks, so hovered() already gives the new object during
    // onPointerExit.
    hover_ = under;
    send(old, &Component::onPointerExit, "onPointerExit");
    send(hover_, &Component::onPointerEnter, "onPointerEnter");
  }

  if (down) {
    bool claimed = in->pointerClaimed();
    // Null handles for a claimed press silence the drag and release steps below until the next
    // press.
    press_ = claimed ? nullptr : under;
    drag_ = claimed ? nullptr : findDragObject(under);
    dragging_ = false;
    data_.pressPosition = pos;
    data_.pressedObject = press_;
    data_.dragObject = drag_;
    data_.dragging = false;
    send(press_, &Component::onPointerDown, "onPointerDown");
  } else if (held && press_) {
    send(press_, &Component::onPointerDrag, "onPointerDrag");
  }

  // Testing up as well lets a move and release within one frame still produce begin, drag and end.
  // Distance is measured straight from the press: from (100, 100) to (106, 108) is 10 pixels,
  // which meets the default threshold.
  if (drag_ && (held || up)) {
    if (!dragging_ && (pos - data_.pressPosition).magnitude() >= dragThreshold_) {
      dragging_ = true;
      data_.dragging = true;
      sendDrag(DragStep::Begin);
      if (delta != Vec2()) sendDrag(DragStep::Drag);
    } else if (dragging_ && delta != Vec2()) {
      sendDrag(DragStep::Drag);
    }
  }

  if (up) {
    Ref<GameObject> pressed = press_;
    // Cleared first, so pressed() is already null inside onPointerUp; the local handle keeps the
    // target.
    press_.reset();
    send(pressed, &Component::onPointerUp, "onPointerUp");
    // A drag doesn't cancel the tap: released over the pressed object, it gets up, tap, then end
    // of drag.
    if (pressed && pressed.get() == under) send(pressed, &Component::onPointerTap, "onPointerTap");
    if (dragging_) sendDrag(DragStep::End);
    drag_.reset();
    dragging_ = false;
    data_.dragging = false;
  }
}

}  // namespace plat
