#pragma once
// InputScript: a small script of taps and drags at given times, replayed into
// the runtime's input so a level can be played from the command line. One step
// a line; '#' starts a comment; times are seconds of real time since the run
// began; points are screen pixels (origin bottom-left) or "@name", the screen
// point of the named active object seen through the main camera (the middle
// of an interface element's rectangle):
//
//   0.8  tap 540 1170
//   1.5  tap @Screw_0_1
//   3.0  drag 300 900 800 900 0.4     # from, to, seconds
//   4.0  rclick @Button               # right mouse button over a point
//   4.2  click @Button                # left mouse button over a point
//   4.5  wheel -2 540 1170            # wheel notches (positive away from the user), optional point
//   5.0  key ctrl 1.0                 # holds a key for seconds (default: one frame)
//   5.2  wheel 1                      # ... so this turns the wheel with Ctrl held
//
// A tap presses and releases one finger over two frames; a drag presses at its
// start, moves every frame and releases at its end; a right click moves the
// mouse to its point, presses the right button and releases it in the next
// frame (a click does the same with the left button); a wheel step moves the mouse (when given a point) and scrolls in one
// frame. Key names: a letter, a digit, up, down, left, right, shift, ctrl, alt
// (the left keys; rshift, rctrl, ralt the right ones), space, return, escape,
// tab, backspace, delete; case does not matter. Steps run one after another,
// except that a held key is let go at its time whatever runs then.
// Times run up to an hour and a drag lasts at most a minute.
#include <optional>
#include <string>
#include <vector>

#include "platform/input/KeyCode.h"
#include "platform/math/Vec2.h"

namespace plat {
class Runtime;
}

class InputScript {
 public:
  enum class Kind { Tap, Drag, RightClick, Click, Wheel, Key };
  struct Point {
    plat::Vec2 pixels;   ///< screen point, when no object is named
    std::string object;  ///< name of an object to aim at ("" = use pixels)
  };
  struct Step {
    double time = 0;     ///< seconds since the run began
    Kind kind = Kind::Tap;
    Point from, to;      ///< a tap, right click and wheel use `from`
    bool hasPoint = true;///< false for a wheel step without a point
    float duration = 0;  ///< seconds a drag takes, or a key is held
    float notches = 0;   ///< wheel notches
    plat::KeyCode key = plat::KeyCode::None;  ///< the key of a key step
    int line = 0;        ///< line of the script, for messages
  };

  static constexpr double kMaxTime = 3600;       ///< latest step time, seconds (an hour of play)
  static constexpr double kMaxDragSeconds = 60;  ///< longest drag
  static constexpr size_t kMaxFileBytes = 1 << 20;  ///< largest script file read

  /// Parses a script; on a bad line returns nullopt and an error naming the line.
  static std::optional<InputScript> parse(const std::string& text, std::string& error);
  /// Reads and parses a script file (at most kMaxFileBytes; a folder is an error).
  static std::optional<InputScript> load(const std::string& path, std::string& error);
  /// The key of a script key name (KeyCode::None when unknown).
  static plat::KeyCode keyNamed(const std::string& name);

  /// Injects what is due by the runtime's real time; call once before each frame.
  void update(plat::Runtime& rt);
  bool finished() const;                     ///< every step was injected and has ended
  double endTime() const;                    ///< when the last step ends
  const std::vector<Step>& steps() const { return steps_; }
  int skipped() const { return skipped_; }   ///< steps dropped because their object was missing

 private:
  static constexpr int kFinger = 0;
  bool resolve(plat::Runtime& rt, const Point& p, const Step& s, plat::Vec2& out);

  std::vector<Step> steps_;
  size_t next_ = 0;       // next step to start
  bool dragging_ = false; // the step before next_ is a drag still held
  plat::Vec2 dragFrom_, dragTo_;
  int skipped_ = 0;
  int rest_ = 0;          // frames to wait before the finger is pressed again
  int heldButton_ = -1;   // the mouse button of a click, released at the next update (-1: none)
  struct HeldKey {
    plat::KeyCode key;
    double until;  // real time it is let go
  };
  std::vector<HeldKey> heldKeys_;
};
