#pragma once
// SpaceChildrenEvenly: lays the children of its object out in a row at a
// fixed local offset, centred on the active ones while every child keeps its
// index slot.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class SpaceChildrenEvenly : public plat::Behaviour {
  PLAT_COMPONENT(SpaceChildrenEvenly, plat::Behaviour)

 public:
  bool checkAlways = false;
  bool isCentered = false;
  plat::Vec3 distance{1, 0, 0};

  void update() override;
  void onValidate() override { OrderChildren(); }
  void OrderChildren();  ///< lays the row out now
  static void registerOps(plat::OpTable<SpaceChildrenEvenly>& t);
};

}  // namespace Vantorel
