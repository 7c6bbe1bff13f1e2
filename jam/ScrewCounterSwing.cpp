/*
 * Stores the object's rotation in initialRotation once, at start.
 */
#include "jam/ScrewCounterSwing.h"

#include "platform/core/Transform.h"

void ScrewCounterSwing::start() { initialRotation = transform().rotation(); }
