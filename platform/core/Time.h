#pragma once
// Time: the current runtime's clock, for game code.
namespace plat {

class Time {
 public:
  static float deltaTime();            ///< scaled frame time (the fixed step inside fixed callbacks)
  static float unscaledDeltaTime();    ///< real frame time
  static float fixedDeltaTime();       ///< fixed step length
  static void setFixedDeltaTime(float s);
  static float time();                 ///< scaled time since start (fixed time inside fixed callbacks)
  static float unscaledTime();         ///< real time since start
  static float timeScale();            ///< 1 normal, 0 frozen
  static void setTimeScale(float s);   ///< negative values are refused with a log
  static long long frameCount();       ///< frames begun
  static float realtimeSinceStartup(); ///< same as unscaledTime
};

}  // namespace plat
