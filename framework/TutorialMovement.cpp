/*
 * Ends the key tutorial by whichever comes first: the timer in hideLater() or update() polling
 * until PressedKey() has emptied keysNeedToBePressed. Both ways run complete(), whose stored mark
 * lets start() switch the object off at once on a later run if isOnlyPlayingOnce is set.
 */
#include "framework/TutorialMovement.h"

#include <algorithm>
#include <utility>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/input/Input.h"

namespace Vantorel {

void TutorialMovement::start() {
  if (isOnlyPlayingOnce && plat::Prefs::getInt(kDoneKey) == 1) {
    gameObject().setActive(false);
    return;
  }
  startRoutine(hideLater());
}

plat::Routine TutorialMovement::hideLater() {
  co_await plat::wait(disableAfterSecondsPassed);
  complete();
}

void TutorialMovement::complete() {
  plat::Prefs::setInt(kDoneKey, 1);
  plat::Prefs::save();
  gameObject().setActive(false);
}

void TutorialMovement::update() {
  using plat::KeyCode;
  static const std::pair<KeyCode, char> keys[] = {
      {KeyCode::W, 'W'},          {KeyCode::A, 'A'},         {KeyCode::S, 'S'},       {KeyCode::D, 'D'},
      {KeyCode::RightArrow, 'R'}, {KeyCode::LeftArrow, 'L'}, {KeyCode::UpArrow, 'U'}, {KeyCode::DownArrow, 'B'},
  };
  for (const auto& [key, letter] : keys) {
    // An earlier key in this loop may have completed the tutorial and switched the object off, so
    // the rest are skipped.
    if (!gameObject().activeInHierarchy()) return;
    if (plat::Input::getKeyDown(key)) PressedKey(letter);
  }
}

void TutorialMovement::PressedKey(char pressedCharacter) {
  plat::Animation* anim = nullptr;
  for (auto& a : keyAnims)
    if (a && a->name().find(pressedCharacter) != std::string::npos) {
      anim = a.get();
      break;
    }
  auto it = std::find(keysNeedToBePressed.begin(), keysNeedToBePressed.end(), pressedCharacter);
  if (it != keysNeedToBePressed.end()) {
    if (anim) anim->play();
    // Only one entry goes per press, so a letter listed twice must be pressed twice.
    keysNeedToBePressed.erase(it);
  }
  if (keysNeedToBePressed.empty()) complete();
}

}  // namespace Vantorel
