/*
 * Sizes and places a canvas so that its rectangle, measured in canvas units, covers the screen or
 * its camera's viewport. Every setter ends in refresh(), which does the layout and records the
 * screen size and scale it used; lateUpdate compares against those and lays out again when they
 * differ. Only a root canvas in a screen mode is laid out this way. Enabled canvases sit in a
 * registry, from which rootCanvases() picks the roots.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/EnabledRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/render/Camera.h"

namespace plat {

void Canvas::awake() { refresh(); }
void Canvas::onEnable() {
  gameObject().runtime().module<EnabledRegistry<Canvas>>().add(*this);
  refresh();
}

void Canvas::onDisable() {
  if (auto* r = gameObject().runtime().findModule<EnabledRegistry<Canvas>>()) r->remove(*this);
}

// Nested canvases do not poll, as their layout does not depend on the screen.
void Canvas::lateUpdate() {
  if (isRootCanvas()) refreshIfChanged();
}

void Canvas::setRenderMode(RenderMode m) {
  renderMode_ = m;
  refresh();
}

Camera* Canvas::worldCamera() const {
  return worldCamera_.get();
}

void Canvas::setWorldCamera(Camera* c) {
  worldCamera_ = Ref<Camera>(c);
  refresh();
}

void Canvas::setPlaneDistance(float d) {
  planeDistance_ = d;
  refresh();
}

void Canvas::setScaleFactor(float f) {
  // Written as a negation so that NaN is refused too. refresh() divides by this factor, so zero
  // must not get through.
  if (!(f > 0)) {
    Log::error("Canvas on '", name(), "': scale factor ", f, " refused");
    return;
  }
  scaleFactor_ = f;
  refresh();
}

float Canvas::scaleFactor() const {
  // An enabled scaler on a root canvas overrides the stored factor.
  if (auto* s = getComponent<CanvasScaler>(); s && s->isEnabled() && isRootCanvas()) return s->scaleFactor();
  return scaleFactor_;
}

std::vector<Canvas*> Canvas::rootCanvases(Runtime& rt) {
  std::vector<Canvas*> out = rt.module<EnabledRegistry<Canvas>>().live();
  out.erase(std::remove_if(out.begin(), out.end(), [](Canvas* c) { return !c->isRootCanvas(); }), out.end());
  return out;
}

bool Canvas::isRootCanvas() const {
  // Disabled canvases above are skipped, so disabling a parent canvas can turn this one into a
  // root.
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->isEnabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  // The walk does not stop at the first hit, so the topmost enabled canvas wins.
  Canvas* root = this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->isEnabled()) root = c;
  return root;
}

Canvas* Canvas::sortingCanvas() {
  if (overrideSorting_ || isRootCanvas()) return this;
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>(); c && c->isEnabled())
      if (c->overrideSorting_ || c->isRootCanvas()) return c;
  return this;
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  // Only world space falls back to the main camera. A camera canvas without a camera returns null,
  // like an overlay.
  if (root->renderMode_ == RenderMode::WorldSpace && !root->worldCamera_) return Camera::main();
  return root->worldCamera();
}

Vec2 Canvas::screenSize() const {
  ScreenState& s = gameObject().runtime().screen();
  return Vec2(static_cast<float>(s.width), static_cast<float>(s.height));
}

void Canvas::refreshIfChanged() {
  // A camera canvas follows its camera, which may move any frame.
  if (renderMode_ != RenderMode::ScreenSpaceCamera && screenSize() == lastScreen_ && scaleFactor() == lastScale_)
    return;
  refresh();
}

void Canvas::refresh() {
  RectTransform* rt = RectTransform::of(gameObject());
  Vec2 screen = screenSize();
  float s = scaleFactor();
  lastScreen_ = screen;
  lastScale_ = s;
  if (isRootCanvas() && renderMode_ != RenderMode::WorldSpace) {
    // A camera canvas with no camera gets a null cam and is placed like an overlay.
    Camera* cam = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    // A screen canvas spans the screen (a camera canvas its camera's viewport) in canvas units: pixels over
    // the scale factor.
    Rect area = cam ? cam->pixelRect() : Rect(0, 0, screen.x, screen.y);
    rt->anchorMin_ = Vec2::zero();
    rt->anchorMax_ = Vec2::zero();
    rt->pivot_ = Vec2(0.5f, 0.5f);
    // With a 1920 by 1080 screen and a factor of 2, the size is 960 by 540 units, and the scale of
    // 2 set below brings it back to full size.
    rt->sizeDelta_ = Vec2(area.width / s, area.height / s);
    Transform& t = transform();
    if (!cam) {
      t.setPosition(Vec3(area.center().x, area.center().y, 0));
      t.setRotation(Quat::identity());
      t.setLocalScale(Vec3(s, s, s));
    } else {
      Vec2 c = area.center();
      Vec3 centre = cam->screenToWorldPoint(Vec3(c.x, c.y, planeDistance_));
      Vec3 top = cam->screenToWorldPoint(Vec3(c.x, area.yMax(), planeDistance_));
      // Centre to top edge is half the visible height at the plane distance.
      float worldHeight = 2.0f * Vec3::distance(centre, top);
      // World size of one canvas unit. A height of 10 over 1000 pixels at factor 2 gives 0.02, and
      // 500 units times 0.02 is 10 again. An empty viewport would divide by zero, so it uses 1.
      float unit = area.height > 0 ? worldHeight * s / area.height : 1.0f;
      t.setPosition(centre);
      t.setRotation(cam->transform().rotation());
      t.setLocalScale(Vec3(unit, unit, unit));
    }
  }
  // Comes last because the fields above were written directly, without setters.
  rt->refresh();
}

}  // namespace plat
