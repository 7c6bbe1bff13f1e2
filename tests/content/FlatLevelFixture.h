#pragma once
// The "Flat_Levels" scene as the game registers it, played through the camera.
#include "LevelSceneFixture.h"

namespace content_test {

class FlatLevelFixture : public LevelSceneFixture {
 protected:
  using LevelSceneFixture::LevelSceneFixture;
  /// Loads the flat level of an index.
  void startLevel(int index, bool returningPlayer) { startScene(0, index, returningPlayer); }

  /// Taps a screw no docked container takes; it flies to the buffer row.
  ScrewForJam* parkInBuffer() {
    for (ScrewForJam* s : tappable()) {
      bool taken = false;
      for (ContainerHolesHolder* c : openContainers()) taken = taken || c->GetContainerColor() == s->thisColor();
      if (taken) continue;
      tapScrew(*s);
      return s;
    }
    return nullptr;
  }

  /// Quick taps of screws the docked containers do not take, one buffer hole each, until the row is full.
  void fillBufferRow(const std::vector<ContainerHolesHolder*>& docked) {
    ContainerHolesHolder& buffer = *ContainersManager::instance->nonColoredHoles;
    const int bufferHoles = static_cast<int>(buffer.holes.size());
    int sent = 0;
    for (int guard = 0; guard < 50 && sent < bufferHoles; ++guard) {
      ScrewForJam* pick = nullptr;
      for (ScrewForJam* s : tappable()) {
        bool matches = false;
        for (ContainerHolesHolder* c : docked) matches = matches || c->GetContainerColor() == s->thisColor();
        if (!matches) {
          pick = s;
          break;
        }
      }
      ASSERT_NE(pick, nullptr) << "no screw left for the buffer row";
      tapScrew(*pick);
      ASSERT_TRUE(pick->reservedHole) << "the tap was refused: " << pick->lastTapRefusal();
      EXPECT_EQ(ContainerHolesHolder::RowOfHole(pick->reservedHole.get()), &buffer);
      ++sent;
      t.seconds(0.1f);  // quick taps: no row check is due before the last one
    }
  }
};

}  // namespace content_test
