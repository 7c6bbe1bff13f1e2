#pragma once
// PointerDragTarget: a component that wants to be dragged through the camera
// ray implements this interface alongside its component base:
//   class Knob : public plat::Behaviour, public plat::PointerDragTarget { ... };
// A press on a collider of its object (or of an object below it) picks it; once
// the pointer moves past the drag threshold it gets onBeginDrag, then onDrag on
// every frame the pointer moves, and onEndDrag when the pointer is released.
#include "platform/input/PointerEventData.h"

namespace plat {

class PointerDragTarget {
 public:
  virtual ~PointerDragTarget();
  virtual void onBeginDrag(const PointerEventData&) {}  ///< the drag starts
  virtual void onDrag(const PointerEventData& e) = 0;  ///< the pointer moved while dragging
  virtual void onEndDrag(const PointerEventData&) {}    ///< the pointer was released

 protected:
  PointerDragTarget() = default;
  PointerDragTarget(const PointerDragTarget&) = default;
  PointerDragTarget& operator=(const PointerDragTarget&) = default;
};

}  // namespace plat
