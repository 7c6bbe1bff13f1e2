#pragma once
// LineBox: the authored content of one slot of the box board's middle or bottom line.
#include "framework/StackColors.h"

namespace Vantorel {

struct LineBox {
  bool hasBox = false;
  StackColors::StackColor boxColor = StackColors::StackColor::Blue;  ///< a palette index
};

}  // namespace Vantorel
