#pragma once
// PointerClickHandler: receives a click: a release over the element that was pressed.
// An interface component implements it by multiple inheritance; the event
// system calls the nearest one on or above the element under the pointer.
namespace plat {

struct PointerEventData;

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void onPointerClick(const PointerEventData& e) = 0;  ///< pressed and released over the same element
};

}  // namespace plat
