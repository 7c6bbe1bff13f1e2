#pragma once
// HoleRaycastFilter: on an interface element (such as the tutorial's dimmed
// area); touches inside a circular hole of a rectangle pass through to what
// lies below, everywhere else the element takes them.
#include "platform/core/Behaviour.h"
#include "platform/ui/RaycastFilter.h"

namespace plat {
class RectTransform;
}

class HoleRaycastFilter : public plat::Behaviour, public plat::RaycastFilter {
  PLAT_COMPONENT(HoleRaycastFilter, plat::Behaviour)

 public:
  plat::Ref<plat::RectTransform> holeRect;  ///< the hole; none: the element takes every touch
  bool isRaycastLocationValid(plat::Vec2 screenPoint, plat::Camera* cam) override;
};
