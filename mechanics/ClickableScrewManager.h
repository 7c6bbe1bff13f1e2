#pragma once
// ClickableScrewManager: the input of a plate template. A release over a screw
// lifts it (lowering the one lifted before back into its place), a release
// over a hole screws the lifted screw in there, anything else lowers it back.
// Only the focused template listens. In creator mode it serves the creator's
// test game only: with `editedWork` set, taps on the edited work are ignored
// and the rest (the test game's copy) are served; without it, none are.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class Screw;
class ShowcaseParent;

class ClickableScrewManager : public plat::Behaviour {
  PLAT_COMPONENT(ClickableScrewManager, plat::Behaviour)

 public:
  static constexpr float kRayLength = 100;

  plat::Ref<Screw> currentActiveScrew;  ///< the lifted screw, or none
  plat::Ref<ShowcaseParent> showcaseParent;
  plat::Ref<plat::Transform> editedWork;  ///< creator mode: the edited holder, whose taps are ignored

  void start() override;
  void update() override;
  /// A tap on a collider's object: hole, screw or anything else.
  void TapOn(plat::Transform* hit);
  /// A tap on this object is served now (game mode, or in creator mode off the edited work).
  bool Serves(const plat::Transform& hit) const;
  /// Lowers or lifts the active screw; a lowered one is no longer active.
  void ChangeLevitationOfCurrentScrew(bool isReturningToSamePosition);
  static void registerOps(plat::OpTable<ClickableScrewManager>& t);
};

}  // namespace Vantorel
