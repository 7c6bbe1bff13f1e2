#pragma once
// DestroyGameobject: side effects of removing an object: objects to show and
// hide and an event, when the object is removed for any reason other than a
// scene teardown or the game quitting.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class DestroyGameobject : public plat::Behaviour {
  PLAT_COMPONENT(DestroyGameobject, plat::Behaviour)

 public:
  std::vector<plat::Ref<plat::GameObject>> onDestroyEnable;   ///< shown when the object is removed
  std::vector<plat::Ref<plat::GameObject>> onDestroyDisable;  ///< hidden when the object is removed
  plat::Event<> OnDestroyDo;                                  ///< raised after those

  /// Detaches the object from its parent and removes it after delay seconds.
  void DestroyObject(float delay);
  /// Shows, hides and raises the above, unless the scene is torn down or the game quits.
  void onDestroy() override;
  static void registerOps(plat::OpTable<DestroyGameobject>& t);
};

}  // namespace Vantorel
