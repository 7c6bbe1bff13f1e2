#pragma once
// Input: static reading of the current runtime's input state for game code
// (see InputModule for how the state is made and injected). Without an input
// module nothing is pressed and every reading is zero.
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class Input {
 public:
  static bool getMouseButton(int button);          ///< held: 0 left, 1 right, 2 middle
  static bool getMouseButtonDown(int button);      ///< pressed this frame
  static bool getMouseButtonUp(int button);        ///< released this frame
  static Vec3 mousePosition();                     ///< screen pixels (origin bottom-left), z 0
  static Vec2 mouseScrollDelta();                  ///< wheel notches this frame
  static bool mousePresent();
  /// "Horizontal", "Vertical", "Mouse X", "Mouse Y" or "Mouse ScrollWheel" (see InputModule::axis).
  static float getAxis(const std::string& name);
  static float getAxisRaw(const std::string& name);
  static int touchCount();
  static Touch getTouch(int i);                    ///< a default touch (with a log) for a bad index
  static std::vector<Touch> touches();
  static bool touchSupported() { return true; }
  static bool getKey(KeyCode k);                   ///< held
  static bool getKeyDown(KeyCode k);               ///< pressed this frame
  static bool getKeyUp(KeyCode k);                 ///< released this frame
  static bool anyKey();                            ///< any key or button held
  static bool anyKeyDown();                        ///< any key or button pressed this frame
  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool on);  ///< creates the input module when needed
};

}  // namespace plat
