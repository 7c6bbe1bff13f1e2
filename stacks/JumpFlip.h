#pragma once
// JumpFlip: the hop-and-turn of a card: it rises along an axis while turning
// half a turn about its own Y axis, then comes back down, each way in
// jumpDuration seconds of game time (smoothstep).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class JumpFlip : public plat::Behaviour {
  PLAT_COMPONENT(JumpFlip, plat::Behaviour)

 public:
  enum class JumpSpace : int { Local = 0, Global = 1 };
  enum class JumpAxis : int { X = 0, Y = 1, Z = 2 };
  JumpSpace jumpSpace = JumpSpace::Global;
  JumpAxis jumpAxis = JumpAxis::Y;
  float jumpHeight = 2;
  float jumpDuration = 0.5f;  ///< seconds each way
  bool isJumping = false;

  /// Starts the flip unless one is running.
  void JumpAndFlipObject();
  static void registerOps(plat::OpTable<JumpFlip>& t);

 private:
  plat::Routine flip();
};

}  // namespace Vantorel
