#pragma once
// A small jam level for screw tests: a camera looking at a block of screws
// whose heads face it, a container manager with five parking slots and a
// buffer row of five holes, the heads-up display with its popups, the level
// flow with its rating popup, and the tutorial overlay. Containers are docked
// by hand so the screw's own rules are what the tests see.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "framework/ColorManager.h"
#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/StackColors.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "jam/CubeWithScrews.h"
#include "jam/RayCastDetection.h"
#include "jam/ScrewForJam.h"
#include "jam/TutorialHandler.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "shell/PauseManager.h"

namespace jamtest {

using plat::Vec3;
using StackColor = Vantorel::StackColors::StackColor;

/// Frame time 1/32 s: exact in binary, so the 0.1 s flight takes four steps and the 0.4 s screw-in 13 frames.
constexpr float kFrame = 1.0f / 32.0f;
constexpr float kUnscrewEventTime = 0.1f;  // time of the unscrew clip's event

class ScrewLevel : public ::testing::Test {
 public:
  void SetUp() override {
    plat::Prefs::setInt("Theme_select", mode());
    Vantorel::GameData::SetTutorialComplete();
    Vantorel::GameData::RotateHelpComplete();
    Vantorel::GameData::IntroComplete();
    palette->colors = {plat::Color(0, 0, 1), plat::Color(1, 0, 0), plat::Color(1, 1, 0), plat::Color(0, 1, 0)};

    plat::GameObject* camObj = t->createObject("Main Camera");
    camObj->setTag("MainCamera");
    camObj->addComponent<plat::Camera>();
    camObj->transform().setPosition(Vec3(0, 0, -10));

    plat::GameObject* hud = t->createObject("HUD");
    pause = hud->addComponent<PauseManager>();
    for (auto* p : {&pause->WatchvideoPopUp, &pause->watchvideo_screwContainer, &pause->watchvideo_clearHoles,
                    &pause->buy_hammer_popup, &pause->buy_Cleaner_popup, &pause->buy_Drill_popup}) {
      plat::GameObject* popup = t->createObject("Popup", &hud->transform());
      popup->setActive(false);
      *p = popup;
    }

    plat::GameObject* flowObj = t->createObject("LevelManager");
    flow = flowObj->addComponent<Vantorel::LevelManager>();
    plat::GameObject* rating = t->createObject("RatingPopup", &flowObj->transform());
    rating->setActive(false);
    flow->ratingPopup = rating;

    tutorial = t->createObject("Tutorial")->addComponent<TutorialHandler>();

    root = t->createObject("Level");
    root->addComponent<Vantorel::ShowcaseParent>();
    plat::GameObject* managerObj = t->createObject("ContainersManager", &root->transform());
    manager = managerObj->addComponent<ContainersManager>();
    plat::GameObject* slots = t->createObject("ContainersHolderFinalPositions", &root->transform());
    for (int i = 0; i < 5; ++i) {
      plat::GameObject* slot = t->createObject("Slot" + std::to_string(i), &slots->transform());
      slot->transform().setPosition(Vec3(-2.0f + i, -3, 0));
    }
    manager->containersHolderFinalPositions = &slots->transform();
    buffer = makeRow("NonColoredHolesHolder", &root->transform(), Vec3(0, -4.5f, 0), 5, StackColor::Blue);
    manager->nonColoredHoles = buffer;

    model = t->createObject("Model", &root->transform());
    flow->levelModels.emplace_back(root);
    t.frame();
  }

  virtual int mode() const { return 0; }

  /// A row of holes ("HolePrefab" children 0.3 apart) with a lid so no lid template is needed.
  ContainerHolesHolder* makeRow(const std::string& name, plat::Transform* parent, Vec3 pos, int holes,
                                StackColor colour) {
    plat::GameObject* row = t->createObject(name, parent);
    row->transform().setPosition(pos);
    for (int i = 0; i < holes; ++i) {
      plat::GameObject* hole = t->createObject("HolePrefab" + std::to_string(i), &row->transform());
      hole->transform().setLocalPosition(Vec3(0.3f * i, 0, 0));
    }
    plat::GameObject* lid = t->createObject("Lid", &row->transform());
    auto* r = row->addComponent<ContainerHolesHolder>();
    r->door = &lid->transform();
    r->defaultVisibleHoleCount = holes;
    r->stackColorsAsset = palette;
    r->stackColor = colour;
    return r;
  }

  /// A container of the colour docked in slot `slot` and known to the manager as given a slot.
  ContainerHolesHolder* dock(StackColor colour, int slot = 4, int holes = 4) {
    plat::Transform* s = manager->containersHolderFinalPositions->child(static_cast<size_t>(slot));
    ContainerHolesHolder* c = makeRow("Container", s, s->position(), holes, colour);
    manager->containers.emplace_back(c);
    manager->movedContainers.emplace_back(c);
    t.frame();  // the row lays out its holes on its first frame
    return c;
  }

  /// A block at `pos` with one spot per colour, 0.6 apart along x; each spot's screw points its head at
  /// the camera (its up axis along -z).
  CubeWithScrews* makeBlock(const std::string& name, Vec3 pos, const std::vector<StackColor>& colours) {
    plat::GameObject* b = t->createObject(name, &model->transform());
    b->transform().setPosition(pos);
    auto* box = b->addComponent<plat::BoxCollider>();
    box->setSize(Vec3(0.6f * static_cast<float>(colours.size()) + 0.4f, 0.8f, 0.5f));
    auto* block = b->addComponent<CubeWithScrews>();
    block->stackColors = palette;
    for (size_t i = 0; i < colours.size(); ++i) {
      plat::GameObject* spot = t->createObject("Screw" + std::to_string(i), &b->transform());
      const float x = 0.6f * (static_cast<float>(i) - 0.5f * static_cast<float>(colours.size() - 1));
      spot->transform().setLocalPosition(Vec3(x, 0, -0.25f));
      makeScrew(&spot->transform());
      block->screws.push_back(true);
      block->stackColorsListOfScrews.push_back(colours[i]);
    }
    return block;
  }

  ScrewForJam* makeScrew(plat::Transform* spot) {
    plat::GameObject* s = t->createObject("screw", spot);
    s->transform().setUp(Vec3(0, 0, -1));
    auto* r = s->addComponent<plat::MeshRenderer>();
    auto mat = std::make_shared<plat::Material>("Screw");
    mat->setColor(plat::Color(0.5f, 0.5f, 0.5f));  // not white: a white material counts as unset
    r->setSharedMaterial(mat);
    auto* cm = s->addComponent<Vantorel::ColorManager>();
    cm->stackColors = palette;
    auto* probe = s->addComponent<RayCastDetection>();
    probe->raycastLayerMask = plat::LayerMask::all();
    auto* cap = s->addComponent<plat::CapsuleCollider>();
    cap->setRadius(0.1f);
    cap->setHeight(1.0f);
    auto* a = s->addComponent<plat::Animation>();
    a->setPlayAutomatically(false);
    auto out = plat::AnimationClip::create("ScrewOut", 0.25f);
    out->addEvent(kUnscrewEventTime, "OnUnscrewed");
    a->addClip(out, "ScrewOut");
    a->addClip(plat::AnimationClip::create("ScrewIn", 0.4f), "ScrewIn");
    a->addClip(plat::AnimationClip::create("Blocked", 0.3f), "Blocked");
    auto* screw = s->addComponent<ScrewForJam>();
    screw->unscrewAnimName = "ScrewOut";
    screw->screwInAnimName = "ScrewIn";
    screw->BlockscrewAnimName = "Blocked";
    return screw;
  }

  static ScrewForJam* screwOf(CubeWithScrews* block, size_t i) {
    return block->transform().child(i)->gameObject().getComponentInChildren<ScrewForJam>();
  }
  static plat::Vec2 screenOf(const Vec3& world) {
    const Vec3 p = plat::Camera::main()->worldToScreenPoint(world);
    return {p.x, p.y};
  }
  /// Presses and releases the pointer at a screen point (the release frame delivers the tap).
  void tapAt(plat::Vec2 screen) {
    auto& in = t->module<plat::InputModule>();
    in.pressMouse(0, screen);
    t.frame();
    in.releaseMouse(0, screen);
    t.frame();
  }
  void tapHead(ScrewForJam* s) { tapAt(screenOf(s->getComponent<RayCastDetection>()->headCenter())); }
  static int reserved(const ContainerHolesHolder* row) {
    int n = 0;
    for (bool b : row->holeStatus) n += b ? 1 : 0;
    return n;
  }

  plat::test::TestRuntime t{11, kFrame};
  Vantorel::StackColorsRef palette = std::make_shared<Vantorel::StackColors>();
  PauseManager* pause = nullptr;
  Vantorel::LevelManager* flow = nullptr;
  TutorialHandler* tutorial = nullptr;
  plat::GameObject* root = nullptr;
  plat::GameObject* model = nullptr;
  ContainersManager* manager = nullptr;
  ContainerHolesHolder* buffer = nullptr;
};

}  // namespace jamtest
