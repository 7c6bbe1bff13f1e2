#pragma once
// BeginDragHandler: receives the start of a drag (the pointer moved past the drag threshold while held).
// An interface component implements it by multiple inheritance; the event
// system calls the nearest one on or above the element under the pointer.
namespace plat {

struct PointerEventData;

class BeginDragHandler {
 public:
  virtual ~BeginDragHandler() = default;
  virtual void onBeginDrag(const PointerEventData& e) = 0;  ///< a drag starts
};

}  // namespace plat
