#pragma once
// DealStackButton: deals the offered stacks of the template's spawner row card
// by card, top card first, onto the dealable columns of the board (stack i
// onto column i); each dealt container then creates a new stack. While a
// deal runs the board refuses taps. Pressed as a 3D object, or through a
// screen button wired to TryToDeal.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace plat {
class Animation;
}

namespace Vantorel {

class ActiveStackContainersRespawn;
class ShowcaseParent;

class DealStackButton : public plat::Behaviour {
  PLAT_COMPONENT(DealStackButton, plat::Behaviour)

 public:
  plat::Vec3 selectableAfterPlacedLevitateAmountLocalOffset{0, 1, 0};  ///< rise offset of a dealt card's selection
  bool startDealingFromStartPos = true;  ///< each card starts its jump 1 unit above the button
  bool canSelectStackOnceDealt = true;   ///< dealt cards become selectable
  plat::Ref<ActiveStackContainersRespawn> stackContainerHolder;  ///< the spawner row under the template root
  plat::Ref<plat::Animation> anim;       ///< the button's own clip
  bool isDealing = false;
  bool isUsingDealUI = false;            ///< the screen button instead of the 3D one
  plat::Ref<plat::GameObject> dealUI;    ///< the screen button

  void start() override;
  void onPointerDown() override { TryToDeal(); }
  /// Refused while a selection is lifted or a deal runs; plays the clip and deals.
  void TryToDeal();
  plat::Routine DealCards();
  /// The cards of the index-th offered stack, in child order; empty when there is none.
  std::vector<plat::Transform*> GetStack(int index) const;
  bool IsDealingCards() const { return isDealing; }
  void ChooseDealButtonAppearance();
  /// Gives a card (or, without its own colour, its child 0) a selection with the configured rise.
  void MakeSelectable(plat::Transform& card) const;
  /// The template's deal button reports a running deal; false without one.
  static bool IsTemplateDealing(const plat::Component& from);
  static void registerOps(plat::OpTable<DealStackButton>& t);

 private:
  ShowcaseParent* root() const;
};

}  // namespace Vantorel
