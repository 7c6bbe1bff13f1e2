#pragma once
// RenderSettings: scene-wide looks for the drawing backend (ambient light, fog).
#include "platform/math/Color.h"

namespace plat {

class RenderSettings {
 public:
  static Color ambientLight();                 ///< ambient colour added to every lit surface
  static void setAmbientLight(const Color& c);
  static bool fog();                           ///< distance fog on
  static void setFog(bool on);
  static Color fogColor();
  static void setFogColor(const Color& c);
  static void reset();                         ///< back to the defaults (a scene without settings)
};

}  // namespace plat
