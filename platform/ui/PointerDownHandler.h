#pragma once
// PointerDownHandler: receives the press of the pointer on an element.
// An interface component implements it by multiple inheritance; the event
// system calls the nearest one on or above the element under the pointer.
namespace plat {

struct PointerEventData;

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void onPointerPress(const PointerEventData& e) = 0;  ///< the pointer went down over the element
};

}  // namespace plat
