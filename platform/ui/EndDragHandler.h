#pragma once
// EndDragHandler: receives the end of a drag (the dragging pointer went up).
// An interface component implements it by multiple inheritance; the event
// system calls the nearest one on or above the element under the pointer.
namespace plat {

struct PointerEventData;

class EndDragHandler {
 public:
  virtual ~EndDragHandler() = default;
  virtual void onEndDrag(const PointerEventData& e) = 0;  ///< the drag ended
};

}  // namespace plat
