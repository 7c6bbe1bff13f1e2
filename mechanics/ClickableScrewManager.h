#pragma once
// ClickableScrewManager: the input of a plate template. A release over a screw
// lifts it (lowering the one lifted before back into its place), a release
// over a hole screws the lifted screw in there, anything else lowers it back.
// Only the focused template listens; in creator mode it does not (the pages
// that enable taps there come with the interface widgets).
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

  void start() override;
  void update() override;
  /// A tap on a collider's object: hole, screw or anything else.
  void TapOn(plat::Transform* hit);
  /// Lowers or lifts the active screw; a lowered one is no longer active.
  void ChangeLevitationOfCurrentScrew(bool isReturningToSamePosition);
  static void registerOps(plat::OpTable<ClickableScrewManager>& t);
};

}  // namespace Vantorel
