#pragma once
// The value an operation called by name may receive: nothing, a number, a
// flag, a text, an object handle, a colour or a vector (as wired by content
// or passed by events).
#include <string>
#include <variant>

#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace plat {

using OpArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>, Color, Vec3>;

/// Converts an argument to the parameter type an operation takes; false when it cannot
/// (a colour or a vector converts only to its own type).
template <class P>
bool convertOpArg(const OpArg& a, P& out);

}  // namespace plat

#include "platform/core/OpArg.inl"
