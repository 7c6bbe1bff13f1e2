#pragma once
// Clickable: a tap-to-match card, tile or domino. A tap sends the piece to the
// first cell of its template whose top piece matches it (by exact colour or
// by domino points), else to the first empty cell; when nothing fits the
// failure event is raised. A face-down card answers only when it lies at its
// required angle.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Vantorel {

class CheckNeighbours;

class Clickable : public plat::Behaviour {
  PLAT_COMPONENT(Clickable, plat::Behaviour)

 public:
  enum class MatchingColorTypes : int { Color = 0, Points = 1 };
  enum class RotationAxis : int { X = 0, Y = 1, Z = 2 };

  MatchingColorTypes matchingByColorType = MatchingColorTypes::Color;
  bool canSelectOnlyIfTopChild = true;    ///< only the last child of its parent answers
  bool canJumpToEmptyGrid = true;         ///< without a match, go to the first empty cell
  bool canJumpOnlyIfFlipped = false;      ///< answer only at the required angle
  RotationAxis rotationAxisLocally = RotationAxis::Y;
  float requiredRotationValueLocally = 0;  ///< degrees, 0 ... 360
  float flipRotationTolerance = 0.1f;      ///< degrees
  plat::Event<> OnStartedToJump;
  plat::Event<> OnFailedMatch;
  bool canClick = true;

  void onPointerTap() override { Tap(); }
  /// The tap: finds the target cell and jumps there, or raises OnFailedMatch.
  void Tap();
  /// True unless canJumpOnlyIfFlipped; else the local angle (compared modulo 360) is within tolerance.
  bool IsFlipped() const;
  void SetUnclickable() { canClick = false; }
  static void registerOps(plat::OpTable<Clickable>& t);

 private:
  void jumpTo(CheckNeighbours& cell);
};

}  // namespace Vantorel
