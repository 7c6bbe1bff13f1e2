#pragma once
// InputModule: the frame's input state. Tests and the window inject events
// (press, release, move, scroll, touches, keys) at any time; at the start of
// the next frame they are applied in the order given, so "down" and "up"
// edges last exactly one frame. A touch that begins and ends before the same
// frame reports Began in that frame and Ended in the next one.
//
// By default the first touch also drives mouse button 0 and the mouse
// position (simulateMouseWithTouches), so code written for the mouse works
// with fingers; simulateTouchWithMouse does the reverse (mouse button 0 shows
// as a touch). Simulated input is never simulated back.
//
// Creating this module also creates the PointerDispatcher (collider pointer
// callbacks). Get it with rt.module<InputModule>() outside module phases (a
// test, the window, or another module's constructor).
#include <bitset>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/RuntimeModule.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class InputModule final : public RuntimeModule {
 public:
  explicit InputModule(Runtime& rt);
  static constexpr int kOrder = -1000;  ///< samples before every other module
  int order() const override { return kOrder; }
  void frameBegin() override;

  // Injection (applied at the start of the next frame, in call order).
  void moveMouse(const Vec2& pos);                       ///< pointer position in screen pixels
  void pressMouse(int button);                           ///< 0 left, 1 right, 2 middle
  void pressMouse(int button, const Vec2& pos) { moveMouse(pos); pressMouse(button); }
  void releaseMouse(int button);
  void releaseMouse(int button, const Vec2& pos) { moveMouse(pos); releaseMouse(button); }
  void scroll(float notches) { scroll(Vec2(0, notches)); }  ///< positive is away from the user
  void scroll(const Vec2& delta);
  void beginTouch(int fingerId, const Vec2& pos);
  void moveTouch(int fingerId, const Vec2& pos);
  void endTouch(int fingerId);
  void endTouch(int fingerId, const Vec2& pos) { moveTouch(fingerId, pos); endTouch(fingerId); }
  void cancelTouch(int fingerId);
  void pressKey(KeyCode k);
  void releaseKey(KeyCode k);
  void releaseAll();                                     ///< lets go of every button, key and touch

  // State of this frame.
  bool mouseButton(int button) const;                    ///< held (false with a log for a bad button)
  bool mouseButtonDown(int button) const;                ///< pressed this frame
  bool mouseButtonUp(int button) const;                  ///< released this frame
  Vec3 mousePosition() const { return {pos_.x, pos_.y, 0}; }  ///< screen pixels, z 0
  Vec2 mouseDelta() const { return delta_; }             ///< pointer movement this frame, pixels
  Vec2 mouseScrollDelta() const { return scroll_; }      ///< wheel notches this frame
  bool mousePresent() const { return mouseSeen_; }       ///< a real mouse has been used
  int touchCount() const { return static_cast<int>(touches_.size()); }
  Touch touch(int i) const;                              ///< a default touch (with a log) for a bad index
  const std::vector<Touch>& touches() const { return touches_; }
  bool key(KeyCode k) const;                             ///< held
  bool keyDown(KeyCode k) const;                         ///< pressed this frame
  bool keyUp(KeyCode k) const;                           ///< released this frame
  bool anyKey() const;                                   ///< any key or mouse button held
  bool anyKeyDown() const;                               ///< any key or mouse button pressed this frame
  /// Named axes: "Horizontal" / "Vertical" (A D / W S and arrows, smoothed), "Mouse X" / "Mouse Y"
  /// (pointer movement in pixels times mouseSensitivity), "Mouse ScrollWheel" (notches times 0.1).
  /// An unknown name logs once and reads 0.
  float axis(const std::string& name) const;
  float axisRaw(const std::string& name) const;          ///< as axis() without smoothing (-1, 0 or 1 for keys)

  bool simulateMouseWithTouches() const { return touchToMouse_; }
  void setSimulateMouseWithTouches(bool on) { touchToMouse_ = on; }
  bool simulateTouchWithMouse() const { return mouseToTouch_; }
  void setSimulateTouchWithMouse(bool on) { mouseToTouch_ = on; }
  float mouseSensitivity() const { return mouseSens_; }  ///< factor of "Mouse X" / "Mouse Y" (default 0.1)
  void setMouseSensitivity(float s) { mouseSens_ = s; }
  static constexpr int kMouseFingerId = 100;             ///< finger id of the touch the mouse simulates

  // Pointer claim: the interface event system (which runs its pointer phase first) says the current
  // press landed on the interface. Until that press is released, colliders get no press, drag, release
  // or tap for it. A claim made while nothing is held lasts for the current frame only.
  void claimPointer() { claimed_ = true; }
  bool pointerClaimed() const { return claimed_; }

 private:
  enum class Ev { MouseMove, MousePress, MouseRelease, Scroll, TouchBegin, TouchMove, TouchEnd, TouchCancel,
                  KeyPress, KeyRelease, ReleaseAll };
  struct Event {
    Ev kind;
    int code;
    Vec2 v;
  };
  static bool validButton(int b);
  void apply(const Event& e, std::vector<Event>& deferred, std::set<int>& deferredFingers);
  Touch* findTouch(int fingerId);
  void simulateMouse();
  void simulateTouch();
  void updateAxes();
  float keyAxis(KeyCode neg1, KeyCode neg2, KeyCode pos1, KeyCode pos2) const;

  std::vector<Event> queue_;
  // Real mouse.
  bool realHeld_[3] = {}, realDown_[3] = {}, realUp_[3] = {};
  bool mouseSeen_ = false;
  // Published mouse (real merged with the simulated one).
  bool held_[3] = {}, down_[3] = {}, up_[3] = {};
  Vec2 pos_, delta_, scroll_;
  // Touches.
  std::vector<Touch> real_;
  std::vector<Touch> touches_;       // published: real plus the mouse's touch
  std::optional<Touch> mouseTouch_;
  bool mouseTouchEndPending_ = false;
  int mouseFinger_ = -1;             // the real touch that drives the mouse
  bool touchHeld_ = false;
  // Keys.
  std::bitset<static_cast<size_t>(KeyCode::Count)> keyHeld_, keyDown_, keyUp_;
  float horizontal_ = 0, vertical_ = 0;
  bool touchToMouse_ = true;
  bool mouseToTouch_ = false;
  float mouseSens_ = 0.1f;
  bool claimed_ = false;
  mutable std::set<std::string> unknownAxes_;
};

}  // namespace plat
