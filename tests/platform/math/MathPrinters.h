#pragma once
// Readable GoogleTest output for the math value types.

#include <ostream>

#include "platform/math/Math.h"

namespace plat {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << v.toString(); }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quat& q, std::ostream* os) { *os << q.toString(); }
inline void PrintTo(const Color& c, std::ostream* os) { *os << c.toString(); }
}  // namespace plat
