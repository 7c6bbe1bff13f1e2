#pragma once
// The "3D_Levels" scene as the game registers it, and a player who turns the
// model by dragging across the screen until a screw they can use faces the
// camera, then taps its head through the camera.
#include <algorithm>
#include <string>
#include <vector>

#include "LevelSceneFixture.h"
#include "content/Palette.h"
#include "framework/DragRotate.h"
#include "jam/ModelSwitcher.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace content_test {

class ThreeDLevelFixture : public LevelSceneFixture {
 protected:
  using LevelSceneFixture::LevelSceneFixture;
  /// Loads the 3D level of an index.
  void startLevel(int index, bool returningPlayer) { startScene(1, index, returningPlayer); }

  /// The rotator of model i of the shown level.
  Vantorel::DragRotate* rotator(int i) const {
    plat::GameObject* level = Vantorel::LevelManager::instance->currentLevelInstance.get();
    plat::Transform* m = level ? level->transform().find("Models/Model_" + std::to_string(i)) : nullptr;
    return m ? m->getComponent<Vantorel::DragRotate>() : nullptr;
  }
  ModelSwitcher* switcher() const {
    plat::GameObject* level = Vantorel::LevelManager::instance->currentLevelInstance.get();
    return level ? level->getComponent<ModelSwitcher>() : nullptr;
  }

  /// The camera ray through the screw's head meets the screw first.
  bool facesCamera(ScrewForJam& s) {
    t->module<plat::PhysicsWorld>().syncTransforms();
    plat::RaycastHit hit;
    const plat::Vec2 p = screenOf(s.getComponent<RayCastDetection>()->headCenter());
    return plat::PointerDispatcher::castPointer(*plat::Camera::main(), p, hit) && hit.collider &&
           &hit.collider->gameObject() == &s.gameObject();
  }
  /// Screws a docked container takes; with `inView`, only those the camera shows.
  std::vector<ScrewForJam*> matchingScrews(bool inView) {
    std::vector<ScrewForJam*> out;
    for (ScrewForJam* s : tappable()) {
      bool taken = false;
      for (ContainerHolesHolder* c : openContainers()) taken = taken || c->GetContainerColor() == s->thisColor();
      if (taken && (!inView || facesCamera(*s))) out.push_back(s);
    }
    return out;
  }
  ScrewForJam* winningMove() override {
    std::vector<ScrewForJam*> v = matchingScrews(true);
    return v.empty() ? nullptr : v.front();
  }

  /// A drag below the model, inside the turning area, that turns the model about the up axis; then
  /// waits until the model has almost stopped coasting, so a tap's press and release meet the same screw.
  void turnModel(Vantorel::DragRotate& model) {
    drag(plat::Vec2(440, 520), plat::Vec2(200, 0));
    for (int i = 0; i < 200 && model.rotationVelocity.magnitude() > 2.0f; ++i) t.frame();
  }

  /// Palette indices of the screws still on the shown model and not on their way out, sorted.
  static std::vector<int> colourMultiset() {
    std::vector<int> out;
    for (ScrewForJam* s : LevelManagerUnvuvudUze::instance->CurrentScrews()) {
      if (s->reservedHole) continue;
      int index = -1;
      for (int i = 0; i < Palette::size(); ++i)
        if (s->thisColor() == Palette::flat()->colors[static_cast<size_t>(i)]) index = i;
      out.push_back(index);
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace content_test
