#pragma once
// Conversions between the platform's math types and Bullet's, for the
// physics implementation only (game code never includes this).
#include <LinearMath/btTransform.h>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat::bt {

inline btVector3 toBt(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline Vec3 fromBt(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline btQuaternion toBt(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quat fromBt(const btQuaternion& q) { return Quat(q.x(), q.y(), q.z(), q.w()); }
inline btTransform transform(const Vec3& p, const Quat& q) { return btTransform(toBt(q), toBt(p)); }

}  // namespace plat::bt
