/*
 * Assembles a scene from a Setup: camera and light first, then the flow manager, then one inactive
 * root per level, and last the result panels. The flow manager ties these together: each level
 * root joins its list, each goal counter calls it on a win, and the panel buttons call it to go on
 * or retry. The level builder runs inside the loop, after its root has a counter and before the
 * root joins the list, so it can set the goals on the counter it is handed. The cube, label and
 * camera helpers hold no state, and scenes with a layout of their own can call them directly.
 */
#include "content/KitScene.h"

#include <memory>

#include "content/LevelHud.h"
#include "content/SceneUi.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/SetUpLevelDetailsUI.h"

using plat::GameObject;
using plat::Vec2;
using plat::Vec3;

GameObject* KitScene::cube(plat::Runtime&, const std::string& name, plat::Transform* parent, const Vec3& localPosition,
                           const Vec3& scale, const plat::Color& color) {
  // The collider comes with the primitive, so a caller that wants a cube only for its look has to
  // disable it afterwards.
  GameObject* go = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, name, parent);
  go->transform().setLocalPosition(localPosition);
  go->transform().setLocalScale(scale);
  // Each call makes a new material, so two cubes built with the same name can still differ in
  // colour.
  auto material = std::make_shared<plat::Material>(name);
  material->setColor(color);
  go->getComponent<plat::MeshRenderer>()->setSharedMaterial(material);
  return go;
}

plat::Text* KitScene::screenLabel(plat::Runtime& rt, const std::string& name, plat::Transform& parent, float x, float y,
                                  const std::string& text) {
  GameObject* canvas = SceneUi::canvas(rt, name + "Canvas", 5);
  canvas->transform().setParent(&parent, false);
  return SceneUi::label(rt, name, canvas->transform(), Vec2(x, y), text, 64);
}

plat::Camera* KitScene::cameraAndLight(plat::Runtime& rt, const Vec3& position, const Vec3& angles) {
  GameObject* camObj = rt.createObject("Main Camera");
  camObj->setTag("MainCamera");
  camObj->transform().setPosition(position);
  camObj->transform().setEulerAngles(angles);
  auto* cam = camObj->addComponent<plat::Camera>();
  cam->setFieldOfView(60);
  cam->setFarClipPlane(100);
  cam->setClearFlags(plat::CameraClearFlags::SolidColor);
  cam->setBackgroundColor(plat::Color(0.85f, 0.88f, 0.92f, 1));
  GameObject* light = rt.createObject("Directional Light");
  light->transform().setEulerAngles(Vec3(50, -30, 0));
  light->addComponent<plat::Light>();
  return cam;
}

void KitScene::build(plat::Runtime& rt, const Setup& setup) {
  rt.module<plat::EventSystem>();  // interface touches (and the input it reads)
  cameraAndLight(rt, setup.cameraPosition, setup.cameraAngles);

  GameObject* flowObj = rt.createObject("LevelManager");
  auto* flow = flowObj->addComponent<Vantorel::LevelManager>();
  flowObj->addComponent<Vantorel::SoundsManagerForTemplate>();
  flow->level_index = setup.indexKey;
  flow->levelSceneName = setup.sceneName;

  // Below the flow manager: the board-full checks find it above their level.
  GameObject* levels = rt.createObject("Levels", &flowObj->transform());
  flow->levelParent = &levels->transform();
  for (int i = 0; i < setup.levelCount; ++i) {
    Level level;
    level.root = rt.createObject(std::string(setup.templateKind) + " Level " + std::to_string(i + 1), &levels->transform());
    // The root goes inactive before it gets components and stays so while the builder fills it;
    // nothing in this function turns it on again.
    level.root->setActive(false);
    level.root->addComponent<Vantorel::ShowcaseParent>();
    level.counter = level.root->addComponent<Vantorel::CollectedStacksCounter>();
    // Bound by method name: renaming the method means changing this string too, and the compiler
    // does not notice a mismatch.
    level.counter->OnCollectedAll.addBinding(plat::Ref<plat::Object>(flow), "ActivateLevelClearedPanel");
    // The builder gets the level by reference and the root is read again on the next line, so it
    // must leave root pointing at this level.
    setup.buildLevel(rt, i, level, *flow);
    flow->levelModels.emplace_back(level.root);
  }

  const float w = SceneUi::kWidth;
  const float h = SceneUi::kHeight;
  // Both panels put their button at this one spot, in the middle of the width and at 45 percent of
  // the height.
  const Vec2 yes(w / 2, h * 0.45f);
  GameObject* results = SceneUi::resultCanvas(rt);
  auto* details = results->addComponent<SetUpLevelDetailsUI>();
  GameObject* cleared = LevelHud::popup(rt, "LevelCleared", results->transform(), "Level cleared!");
  SceneUi::button(rt, "NextButton", cleared->transform(), yes, "Next", flow, "LoadNextLevel", 0.5f);
  GameObject* failed = LevelHud::popup(rt, "LevelFailed", results->transform(), setup.failText);
  SceneUi::button(rt, "RetryButton", failed->transform(), yes, "Retry", flow, "ReloadGame");
  details->levelClearedPanel = cleared;
  details->levelFailedPanel = failed;
  details->levelText = SceneUi::label(rt, "LevelText", results->transform(), Vec2(w / 2, h * 0.93f), "1", 56);
}
