#pragma once
// HighlightMatchingStack: the marker shown over a cell that holds a full run.
// The marker is made on the first frame under the template root and hidden.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class HighlightMatchingStack : public plat::Behaviour {
  PLAT_COMPONENT(HighlightMatchingStack, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> highlightPrefab;
  plat::Vec3 positionOffset;                        ///< added to the cell's world position
  plat::Ref<plat::GameObject> currentHighlightObject;

  void start() override;
  void Highlight(bool setOn);  ///< shows or hides the marker (nothing without one)
  static void registerOps(plat::OpTable<HighlightMatchingStack>& t);
};

}  // namespace Vantorel
