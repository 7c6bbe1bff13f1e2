#pragma once
// The value an operation called by name may receive: nothing, a number, a
// flag, a text or an object handle (as wired by content or passed by events).
#include <string>
#include <variant>

#include "platform/core/Ref.h"

namespace plat {

using OpArg = std::variant<std::monostate, int, float, bool, std::string, Ref<Object>>;

/// Converts an argument to the parameter type an operation takes; false when it cannot.
template <class P>
bool convertOpArg(const OpArg& a, P& out);

}  // namespace plat

#include "platform/core/OpArg.inl"
