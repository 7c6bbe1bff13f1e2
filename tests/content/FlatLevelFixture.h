#pragma once
// The "Flat_Levels" scene as the game registers it, played through the camera.
#include "LevelSceneFixture.h"

namespace content_test {

class FlatLevelFixture : public LevelSceneFixture {
 protected:
  /// Loads the flat level of an index.
  void startLevel(int index, bool returningPlayer) { startScene(0, index, returningPlayer); }
};

}  // namespace content_test
