#pragma once
// Random: the engine's seedable random source, for game code.
#include <cstdint>

namespace plat {

class Random {
 public:
  static void initState(uint32_t seed);      ///< reseeds the engine source
  static int range(int minIncl, int maxExcl);///< integer in [min, max); min when max <= min
  static float range(float min, float max);  ///< float in [min, max], both ends included
  static float value();                      ///< float in [0, 1]
};

}  // namespace plat
