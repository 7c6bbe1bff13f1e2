#pragma once
// ShowRemoveIcons: the on-screen markers of the remove-nut and remove-bolt
// skills. Its children are the icons; icon i marks entry i of the last
// showing. Pieces beyond the number of icons get none.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class BoltMover;
class NutMoveOnBolt;

class ShowRemoveIcons : public plat::Behaviour {
  PLAT_COMPONENT(ShowRemoveIcons, plat::Behaviour)

 public:
  std::vector<plat::Ref<NutMoveOnBolt>> nuts;
  std::vector<plat::Ref<BoltMover>> bolts;

  /// Every active nut of the template, each marked 0.2 above it along its up axis.
  void ShowRemoveIconsForNuts();
  /// Every active bolt of the template, each marked at its "BoltStart".
  void ShowRemoveIconsForBolts();
  void DisableAllRemoveIcons();
  /// Hides the icon of that nut; nothing when it is not listed.
  void DisableCurrentRemoveIcon(NutMoveOnBolt* currentNut);
  static void registerOps(plat::OpTable<ShowRemoveIcons>& t);

 private:
  void place(size_t icon, const plat::Vec3& world);
};

}  // namespace Vantorel
