#pragma once
// TutorialMovement: shows keyboard keys and hides itself once each required
// key has been pressed, after a fixed time, or at once when it was completed
// before. Completion is stored under "MovementTutorialDone" and flushed at once.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace plat {
class Animation;
}

namespace Vantorel {

class TutorialMovement : public plat::Behaviour {
  PLAT_COMPONENT(TutorialMovement, plat::Behaviour)

 public:
  float disableAfterSecondsPassed = 10;
  bool isOnlyPlayingOnce = true;
  std::vector<plat::Ref<plat::Animation>> keyAnims;  ///< one per shown key, found by a letter in its object's name
  std::vector<char> keysNeedToBePressed;             ///< letters still to press

  static constexpr const char* kDoneKey = "MovementTutorialDone";

  void start() override;
  void update() override;
  /// Ticks a letter off: plays the first key animation named with it while the letter is still needed.
  void PressedKey(char pressedCharacter);

 private:
  plat::Routine hideLater();
  void complete();
};

}  // namespace Vantorel
