/*
 * Defines the drag interface's virtual destructor out of line, in one place.
 */
#include "platform/input/PointerDragTarget.h"

namespace plat {

PointerDragTarget::~PointerDragTarget() = default;

}  // namespace plat
