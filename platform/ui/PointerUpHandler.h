#pragma once
// PointerUpHandler: receives the release of a press it took.
// An interface component implements it by multiple inheritance; the event
// system calls the nearest one on or above the element under the pointer.
namespace plat {

struct PointerEventData;

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void onPointerRelease(const PointerEventData& e) = 0;  ///< the pointer that pressed the element went up (anywhere)
};

}  // namespace plat
