#pragma once
// MovesConstraint: the moves left in a tap-away level, shown as "Moves: N" in a
// world-space text. It ticks from a threshold on and raises OnOutOfMoves once,
// when the count reaches 0 without the level goal having been reached.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace plat {
class Animation;
class Text;
}  // namespace plat

namespace Vantorel {

class MovesConstraint : public plat::Behaviour {
  PLAT_COMPONENT(MovesConstraint, plat::Behaviour)

 public:
  static constexpr float kAutoSetupDelay = 0.1f;  ///< seconds until the automatic count is set

  bool setUpMovesAutomatically = false;
  float moreThanMinimumMovesByMultiplier = 1;
  int countOfMovesAtStart = 10;
  int playTickingAnimAtMoves = 5;
  std::string textPrefix = "Moves: ";
  int tempMoves = 0;                  ///< moves left
  plat::Ref<plat::Text> thisText;     ///< its own text
  plat::Ref<plat::Animation> anim;    ///< its own ticking animation
  plat::Event<> OnOutOfMoves;         ///< wired to the fail operation
  bool outOfMovesRaised = false;      ///< OnOutOfMoves was raised

  void start() override;
  /// Adds to the moves left and shows them; ticks at or below the threshold; at 0 or less raises
  /// OnOutOfMoves, once, unless the goal above is already reached.
  void UpdateMoves(int addMoves);
  /// multiplier x goal, halves to even; a result of 0 or less keeps the authored count.
  void SetUpMaxMovesAuutomaticallyByCollectables();
  /// The automatic count for a multiplier and a goal (0 or less means "keep the authored count").
  static int AutomaticMoves(float multiplier, int goal);
  static void registerOps(plat::OpTable<MovesConstraint>& t);

 private:
  bool goalReached() const;
};

}  // namespace Vantorel
