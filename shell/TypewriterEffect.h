#pragma once
// TypewriterEffect: types a label's authored text one character at a time,
// `typingSpeed` seconds apart, drifting the label towards CoinStackPos as it
// types and (unless I_tween) towards CoinStackPos1 after the last character,
// when the intro character's mouth closes.
#include <string>

#include "platform/core/Behaviour.h"

namespace plat {
class Text;
class Transform;
}  // namespace plat

class TypewriterEffect : public plat::Behaviour {
  PLAT_COMPONENT(TypewriterEffect, plat::Behaviour)

 public:
  static constexpr float kMoveSeconds = 1.0f;  ///< each drift
  static constexpr float kMoveDelay = 0.1f;    ///< before each drift starts

  plat::Ref<plat::Text> textMeshPro;     ///< the typed label
  float typingSpeed = 0.05f;             ///< seconds between two characters
  std::string fullText;                  ///< the authored text, taken on the first frame
  std::string currentText;               ///< the part shown so far
  plat::Ref<plat::Transform> CoinStackPos, CoinStackPos1;  ///< drift targets while and after typing
  bool I_tween = false;                  ///< true: no drift after typing
  bool typingDone() const { return done_; }

  void start() override;

 private:
  plat::Routine TypeText();
  void driftTo(const plat::Ref<plat::Transform>& target);
  bool done_ = false;
};
