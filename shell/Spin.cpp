/*
 * Turns the object each frame by Speed times the frame's seconds: at 90, a 0.02 second frame adds
 * 1.8 degrees.
 */
#include "shell/Spin.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Pellow::FortuneSpinWheel {

void Spin::update() { transform().rotate(Axis * Speed * plat::Time::deltaTime(), plat::Space::World); }

}  // namespace Pellow::FortuneSpinWheel
