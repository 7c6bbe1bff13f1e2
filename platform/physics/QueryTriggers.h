#pragma once
// Whether a physics query reports trigger colliders.
namespace plat {

enum class QueryTriggers {
  UseGlobal,  ///< follow Physics::queriesHitTriggers()
  Ignore,     ///< never report triggers
  Collide,    ///< always report triggers
};

}  // namespace plat
