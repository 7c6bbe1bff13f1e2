/*
 * Builds interface objects in code, one layer on another: node and fill create a bare rectangle
 * under a parent, image adds a picture to a node, label adds text, and button puts a click binding
 * and a caption on an image. Positions are centres measured from the parent's lower-left corner
 * with y growing upward, so a child's coordinates start again at its own parent's corner. The
 * returned objects belong to the runtime, and callers use the pointers only to add to them or wire
 * them.
 */
#include "content/SceneUi.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using plat::GameObject;
using plat::Vec2;

GameObject* SceneUi::canvas(plat::Runtime& rt, const std::string& name, int sortingOrder) {
  GameObject* go = rt.createObject(name);
  plat::RectTransform::of(*go);
  auto* c = go->addComponent<plat::Canvas>();
  c->setRenderMode(plat::Canvas::RenderMode::ScreenSpaceOverlay);
  c->setSortingOrder(sortingOrder);
  auto* scaler = go->addComponent<plat::CanvasScaler>();
  scaler->setScaleMode(plat::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution(Vec2(kWidth, kHeight));
  // Matching 0 scales by width alone: the screen is always 1080 units across, while the visible
  // height in units follows its shape. A 540 pixel wide screen gets the factor 0.5.
  scaler->setMatchWidthOrHeight(0);
  return go;
}

GameObject* SceneUi::resultCanvas(plat::Runtime& rt) {
  GameObject* go = canvas(rt, "ResultCanvas", 20);
  go->getComponent<plat::Canvas>()->setPlaneDistance(kResultPlaneDistance);
  GameObject* blocker = fill(rt, "BlockClick", go->transform());
  // Alpha 0 keeps the blocker invisible, so it stops taps without dimming the level.
  blocker->addComponent<plat::Image>()->setColor(plat::Color(0, 0, 0, 0));
  blocker->setActive(false);
  return go;
}

GameObject* SceneUi::node(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec2& centre,
                          const Vec2& size) {
  GameObject* go = rt.createObject(name, &parent);
  plat::RectTransform* r = plat::RectTransform::of(*go);
  // With both anchors on the parent's corner and the pivot in the middle, the anchored position is
  // the element's centre. A centre of (540, 200) with size (360, 140) spans x 360 to 720 and y 130
  // to 270.
  r->setAnchorMin(Vec2(0, 0));
  r->setAnchorMax(Vec2(0, 0));
  r->setPivot(Vec2(0.5f, 0.5f));
  r->setSizeDelta(size);
  r->setAnchoredPosition(centre);
  return go;
}

GameObject* SceneUi::fill(plat::Runtime& rt, const std::string& name, plat::Transform& parent) {
  GameObject* go = rt.createObject(name, &parent);
  plat::RectTransform* r = plat::RectTransform::of(*go);
  // Anchors on opposite corners with a zero size delta make the element follow its parent's size,
  // so no pixel size is needed.
  r->setAnchorMin(Vec2(0, 0));
  r->setAnchorMax(Vec2(1, 1));
  r->setSizeDelta(Vec2(0, 0));
  r->setAnchoredPosition(Vec2(0, 0));
  return go;
}

GameObject* SceneUi::image(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec2& centre,
                           const Vec2& size, const plat::Color& color, bool takesTouches) {
  GameObject* go = node(rt, name, parent, centre, size);
  auto* img = go->addComponent<plat::Image>();
  img->setColor(color);
  img->setRaycastTarget(takesTouches);
  return go;
}

plat::Text* SceneUi::label(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec2& centre,
                           const std::string& text, float fontSize) {
  GameObject* go = node(rt, name, parent, centre, Vec2(600, fontSize * 1.5f));
  auto* t = go->addComponent<plat::Text>();
  t->setText(text);
  t->setFontSize(fontSize);
  t->setAlignment(plat::Text::Alignment::MiddleCenter);
  // Text ignores touches, so a tap on a caption reaches the button under it.
  t->setRaycastTarget(false);
  return t;
}

plat::Button* SceneUi::button(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec2& centre,
                              const std::string& caption, plat::Object* target, const std::string& op,
                              const plat::OpArg& arg) {
  return button(rt, name, parent, centre, Vec2(360, 140), plat::Color(0.25f, 0.6f, 0.95f, 1), caption, target, op,
                arg);
}

plat::Button* SceneUi::button(plat::Runtime& rt, const std::string& name, plat::Transform& parent, const Vec2& centre,
                              const Vec2& size, const plat::Color& colour, const std::string& caption,
                              plat::Object* target, const std::string& op, const plat::OpArg& arg) {
  GameObject* go = image(rt, name, parent, centre, size, colour);
  auto* b = go->addComponent<plat::Button>();
  b->setTargetGraphic(go->getComponent<plat::Image>());
  // A null target leaves the button unbound: it is drawn, but a click calls nothing and op is
  // ignored.
  if (target) b->onClick().addBinding(plat::Ref<plat::Object>(target), op, arg);
  // The caption shrinks with low buttons and stops at 44: a height of 100 gives 32, while 140
  // would give 44.8 and is capped. An empty caption creates no label, which lets a caller add its
  // own.
  if (!caption.empty()) label(rt, "Caption", go->transform(), Vec2(size.x / 2, size.y / 2), caption,
                              std::min(44.0f, size.y * 0.32f));
  return b;
}
