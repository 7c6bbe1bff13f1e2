#pragma once
// DragHandler: receives every move of the pointer while it drags the element.
// An interface component implements it by multiple inheritance; the event
// system calls the nearest one on or above the element under the pointer.
namespace plat {

struct PointerEventData;

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void onDrag(const PointerEventData& e) = 0;  ///< the dragging pointer moved
};

}  // namespace plat
