#pragma once
// Readable GoogleTest output for the math value types, and a near-equality check.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/math/Math.h"

namespace plat {
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << v.toString(); }
inline void PrintTo(const Vec3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Quat& q, std::ostream* os) { *os << q.toString(); }
inline void PrintTo(const Color& c, std::ostream* os) { *os << c.toString(); }

/// Each component of a within tol of b's; what names the case in a failure.
inline void expectNear(const Vec3& a, const Vec3& b, float tol, const std::string& what = "") {
  EXPECT_NEAR(a.x, b.x, tol) << what;
  EXPECT_NEAR(a.y, b.y, tol) << what;
  EXPECT_NEAR(a.z, b.z, tol) << what;
}
}  // namespace plat
