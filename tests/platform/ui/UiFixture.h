#pragma once
// A screen overlay canvas on a 1080 x 2340 screen with a scripted pointer, and
// helpers that build interface elements on it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace plat::test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    t->screen().width = 1080;
    t->screen().height = 2340;
    events = &t->module<EventSystem>();
    events->setPointerSource([this] { return pointer; });
    canvasGo = t->createObject("Canvas");
    canvas = canvasGo->addComponent<Canvas>();
  }

  /// An image of the given size whose centre sits at a screen point (the canvas maps pixels 1:1).
  GameObject* makeImage(const std::string& name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
    GameObject* go = t->createObject(name, parent ? parent : &canvasGo->transform());
    auto* r = go->addComponent<RectTransform>();
    r->setSizeDelta(size);
    Vec3 p = go->transform().parent()->transformPoint(Vec3::zero());
    r->setAnchoredPosition(Vec2(centre.x - p.x, centre.y - p.y));
    go->addComponent<Image>();
    return go;
  }

  /// A button that counts its clicks under its name.
  Button* makeButton(const std::string& name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
    GameObject* go = makeImage(name, centre, size, parent);
    auto* b = go->addComponent<Button>();
    b->onClick().addListener([this, name] { ++clicks[name]; });
    return b;
  }

  // Pointer script: one frame per call.
  void pressAt(Vec2 p) { step({true, -1, p, true, true, false}); }
  void moveTo(Vec2 p) { step({true, -1, p, false, true, false}); }
  void releaseAt(Vec2 p) { step({true, -1, p, false, false, true}); }
  void tap(Vec2 p) {
    pressAt(p);
    releaseAt(p);
    pointer = {true, -1, p, false, false, false};
  }
  void step(EventSystem::PointerSample s) {
    pointer = s;
    t.frame();
  }

  TestRuntime t;
  EventSystem* events = nullptr;
  EventSystem::PointerSample pointer;
  GameObject* canvasGo = nullptr;
  Canvas* canvas = nullptr;
  std::map<std::string, int> clicks;
};

}  // namespace plat::test
