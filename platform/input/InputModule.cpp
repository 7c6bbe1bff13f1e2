/*
 * Turns injected mouse, touch and key events into a steady input state for each frame. Injection
 * only adds to a queue; frameBegin clears the last frame's edges, applies the queue to the real
 * device state, and then derives the published buttons, touches and axes that the queries read. In
 * that second step a finger can act as the left button and the left button as a touch. An injected
 * event is therefore not visible until the next frameBegin.
 */
#include "platform/input/InputModule.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/PointerDispatcher.h"

namespace plat {

namespace {
constexpr size_t kc(KeyCode k) { return static_cast<size_t>(k); }
// Excludes the None and Count markers, so a key that passes can index the key bitsets.
bool validKey(KeyCode k) { return k > KeyCode::None && k < KeyCode::Count; }
bool isMouseKey(KeyCode k) { return k >= KeyCode::Mouse0 && k <= KeyCode::Mouse2; }
// Relies on the mouse codes being consecutive: Mouse1 gives button 1.
int mouseOf(KeyCode k) { return static_cast<int>(k) - static_cast<int>(KeyCode::Mouse0); }
constexpr float kAxisSensitivity = 3;  // units per second toward a held direction
constexpr float kAxisGravity = 3;      // units per second back to rest
}  // namespace

// Asking for the dispatcher here makes sure it exists whenever input does.
InputModule::InputModule(Runtime& rt) : RuntimeModule(rt) { rt.module<PointerDispatcher>(); }

// Guards the three-element button arrays. It also logs, so a query with a bad button reports an
// error on every call.
bool InputModule::validButton(int b) {
  if (b >= 0 && b < 3) return true;
  Log::error("Input: mouse button ", b, " does not exist (0 left, 1 right, 2 middle)");
  return false;
}

// Injection.
void InputModule::moveMouse(const Vec2& pos) { queue_.push_back({Ev::MouseMove, 0, pos}); }
void InputModule::pressMouse(int button) {
  if (validButton(button)) queue_.push_back({Ev::MousePress, button, {}});
}
void InputModule::releaseMouse(int button) {
  if (validButton(button)) queue_.push_back({Ev::MouseRelease, button, {}});
}
void InputModule::scroll(const Vec2& delta) { queue_.push_back({Ev::Scroll, 0, delta}); }
void InputModule::beginTouch(int id, const Vec2& pos) { queue_.push_back({Ev::TouchBegin, id, pos}); }
void InputModule::moveTouch(int id, const Vec2& pos) { queue_.push_back({Ev::TouchMove, id, pos}); }
void InputModule::endTouch(int id) { queue_.push_back({Ev::TouchEnd, id, {}}); }
void InputModule::cancelTouch(int id) { queue_.push_back({Ev::TouchCancel, id, {}}); }
// Mouse codes are passed on to the mouse button events, so pressKey(Mouse1) and pressMouse(1) do
// the same, and the key bitsets hold no mouse keys.
void InputModule::pressKey(KeyCode k) {
  if (!validKey(k)) {
    Log::error("Input: cannot press key code ", static_cast<int>(k));
    return;
  }
  if (isMouseKey(k))
    pressMouse(mouseOf(k));
  else
    queue_.push_back({Ev::KeyPress, static_cast<int>(k), {}});
}
void InputModule::releaseKey(KeyCode k) {
  if (!validKey(k)) {
    Log::error("Input: cannot release key code ", static_cast<int>(k));
    return;
  }
  if (isMouseKey(k))
    releaseMouse(mouseOf(k));
  else
    queue_.push_back({Ev::KeyRelease, static_cast<int>(k), {}});
}
// Goes through the queue like other events, so it releases what was pressed before it but not what
// is pressed after it.
void InputModule::releaseAll() { queue_.push_back({Ev::ReleaseAll, 0, {}}); }

// The pointer leads into real_ and is valid only until that vector is next changed.
Touch* InputModule::findTouch(int id) {
  for (Touch& t : real_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

void InputModule::apply(const Event& e, std::vector<Event>& deferred, std::set<int>& deferredFingers) {
  bool touchEv = e.kind == Ev::TouchBegin || e.kind == Ev::TouchMove || e.kind == Ev::TouchEnd ||
                 e.kind == Ev::TouchCancel;
  // Once a finger's end is put off, its later events are put off too, so they still apply after
  // that end and in their original order.
  if (touchEv && deferredFingers.count(e.code)) {
    deferred.push_back(e);
    return;
  }
  switch (e.kind) {
    case Ev::MouseMove:
      pos_ = e.v;
      mouseSeen_ = true;
      break;
    case Ev::MousePress:
      mouseSeen_ = true;
      // A repeated press while held makes no second down edge. The edge flags stay set for the
      // frame, so a press and release in one queue leave the button up with both down and up
      // reported.
      if (!realHeld_[e.code]) {
        realHeld_[e.code] = true;
        realDown_[e.code] = true;
      }
      break;
    case Ev::MouseRelease:
      if (realHeld_[e.code]) {
        realHeld_[e.code] = false;
        realUp_[e.code] = true;
      }
      break;
    case Ev::Scroll:
      scroll_ += e.v;
      break;
    case Ev::TouchBegin:
      if (findTouch(e.code)) {
        Log::error("Input: touch ", e.code, " began while already down; ignored");
        break;
      }
      real_.push_back(Touch{e.code, e.v, Vec2(), e.v, TouchPhase::Began, 1});
      break;
    case Ev::TouchMove: {
      Touch* t = findTouch(e.code);
      if (!t) {
        Log::error("Input: touch ", e.code, " moved but is not down; ignored");
        break;
      }
      // A touch that began this frame keeps its Began phase and a zero delta even if it also
      // moved; only its position is updated. Later moves add up: 10 to 15 to 22 gives a delta of
      // 12.
      if (t->phase != TouchPhase::Began) {
        t->deltaPosition += e.v - t->position;
        t->phase = TouchPhase::Moved;
      }
      t->position = e.v;
      break;
    }
    case Ev::TouchEnd:
    case Ev::TouchCancel: {
      Touch* t = findTouch(e.code);
      if (!t) {
        Log::error("Input: touch ", e.code, " ended but is not down; ignored");
        break;
      }
      if (t->phase == TouchPhase::Began) {  // let this frame see the start; end it next frame
        deferredFingers.insert(e.code);
        deferred.push_back(e);
        break;
      }
      t->phase = e.kind == Ev::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      break;
    }
    case Ev::KeyPress:
      if (!keyHeld_[static_cast<size_t>(e.code)]) {
        keyHeld_.set(static_cast<size_t>(e.code));
        keyDown_.set(static_cast<size_t>(e.code));
      }
      break;
    case Ev::KeyRelease:
      if (keyHeld_[static_cast<size_t>(e.code)]) {
        keyHeld_.reset(static_cast<size_t>(e.code));
        keyUp_.set(static_cast<size_t>(e.code));
      }
      break;
    case Ev::ReleaseAll:
      for (int b = 0; b < 3; ++b)
        if (realHeld_[b]) {
          realHeld_[b] = false;
          realUp_[b] = true;
        }
      // The held keys must be copied to the up edges before they are cleared.
      keyUp_ |= keyHeld_;
      keyHeld_.reset();
      for (Touch& t : real_)
        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Canceled;
      break;
  }
}

void InputModule::frameBegin() {
  // A claim ends once its press is over (nothing was held at the end of the last frame).
  if (claimed_ && !held_[0]) claimed_ = false;
  // Taken before any event is applied, so that the movement covers the whole frame.
  Vec2 prevPos = pos_;
  for (int b = 0; b < 3; ++b) realDown_[b] = realUp_[b] = false;
  keyDown_.reset();
  keyUp_.reset();
  scroll_ = Vec2();
  // Finished touches stay listed for one frame so that readers see their last phase, and are
  // removed before new events arrive.
  real_.erase(std::remove_if(real_.begin(), real_.end(),
                             [](const Touch& t) {
                               return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                             }),
              real_.end());
  for (Touch& t : real_) {
    // Leaving Began here is also what lets an end put off in the last frame take effect in this
    // one.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2();
  }

  std::vector<Event> pending;
  // The swap leaves queue_ empty, and the events put off become the head of the next frame's
  // queue, ahead of anything injected later.
  pending.swap(queue_);
  std::vector<Event> deferred;
  std::set<int> deferredFingers;
  for (const Event& e : pending) apply(e, deferred, deferredFingers);
  queue_ = std::move(deferred);

  bool touchBegan = false;
  for (int b = 0; b < 3; ++b) {
    // Published state is a copy, so the button simulated from a finger never enters the real
    // state. simulateTouch reads the real flags, which keeps one finger from coming back as a
    // second touch.
    held_[b] = realHeld_[b];
    down_[b] = realDown_[b];
    up_[b] = realUp_[b];
  }
  if (touchToMouse_) {
    // Must run before delta_ is computed, because it moves pos_ to the finger and chooses
    // mouseFinger_.
    simulateMouse();
    for (const Touch& t : real_)
      if (t.fingerId == mouseFinger_ && t.phase == TouchPhase::Began) touchBegan = true;
  }
  delta_ = touchBegan ? Vec2() : pos_ - prevPos;  // a finger landing elsewhere is a jump, not a movement
  touches_ = real_;
  if (mouseToTouch_) simulateTouch();
  updateAxes();
}

// Follows a single finger until it ends. A new one is adopted only in its Began phase, so a second
// finger already down does not take over when the first lifts.
void InputModule::simulateMouse() {
  Touch* t = mouseFinger_ >= 0 ? findTouch(mouseFinger_) : nullptr;
  if (!t) {
    mouseFinger_ = -1;
    touchHeld_ = false;
    for (Touch& c : real_)
      if (c.phase == TouchPhase::Began) {
        t = &c;
        mouseFinger_ = c.fingerId;
        break;
      }
  }
  if (!t) return;
  pos_ = t->position;
  if (t->phase == TouchPhase::Began) {
    down_[0] = true;
    touchHeld_ = true;
  } else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
    up_[0] = true;
    touchHeld_ = false;
    mouseFinger_ = -1;
  }
  // Combined with the real button, so lifting the finger does not release a button that is
  // physically held.
  held_[0] = held_[0] || touchHeld_;
}

void InputModule::simulateTouch() {
  // The ended touch was already shown for one frame, so it is dropped before a new press is looked
  // at.
  if (mouseTouch_ && (mouseTouch_->phase == TouchPhase::Ended || mouseTouch_->phase == TouchPhase::Canceled))
    mouseTouch_.reset();
  if (mouseTouch_) {
    Vec2 d = pos_ - mouseTouch_->position;
    mouseTouch_->deltaPosition = d;
    mouseTouch_->position = pos_;
    mouseTouch_->phase = d == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
    // Ending overrides the movement phase. A quick click runs over three frames: Began with the
    // end pending, then Ended here, then removed.
    if (realUp_[0] || mouseTouchEndPending_ || !realHeld_[0]) mouseTouch_->phase = TouchPhase::Ended;
    mouseTouchEndPending_ = false;
  } else if (realDown_[0]) {
    mouseTouch_ = Touch{kMouseFingerId, pos_, Vec2(), pos_, TouchPhase::Began, 1};
    mouseTouchEndPending_ = realUp_[0];  // pressed and released before this frame: end next frame
  }
  if (mouseTouch_) touches_.push_back(*mouseTouch_);
}

// Opposite keys cancel out and two keys for the same side count once, so the result is -1, 0 or 1.
float InputModule::keyAxis(KeyCode n1, KeyCode n2, KeyCode p1, KeyCode p2) const {
  float v = 0;
  if (keyHeld_[kc(p1)] || keyHeld_[kc(p2)]) v += 1;
  if (keyHeld_[kc(n1)] || keyHeld_[kc(n2)]) v -= 1;
  return v;
}

void InputModule::updateAxes() {
  // Unscaled time keeps the axes responding when game time is slowed or paused.
  float dt = runtime().time().unscaledDeltaTime;
  // Moves value toward target by a limited step, and min and max stop it from overshooting. With
  // dt 0.1 a held key gives 0.3, 0.6, 0.9, then 1. Reversing at 0.9 starts again from 0 and gives
  // -0.3.
  auto smooth = [dt](float value, float target) {
    if (target == 0) return value > 0 ? std::max(0.0f, value - kAxisGravity * dt)
                                      : std::min(0.0f, value + kAxisGravity * dt);
    if (value * target < 0) value = 0;  // reversing snaps through rest
    return target > 0 ? std::min(target, value + kAxisSensitivity * dt)
                      : std::max(target, value - kAxisSensitivity * dt);
  };
  horizontal_ = smooth(horizontal_, keyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow));
  vertical_ = smooth(vertical_, keyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow));
}

// Queries.
bool InputModule::mouseButton(int b) const { return validButton(b) && held_[b]; }
bool InputModule::mouseButtonDown(int b) const { return validButton(b) && down_[b]; }
bool InputModule::mouseButtonUp(int b) const { return validButton(b) && up_[b]; }

Touch InputModule::touch(int i) const {
  if (i < 0 || i >= touchCount()) {
    Log::error("Input: touch index ", i, " out of range (", touchCount(), " touches)");
    return Touch{};
  }
  return touches_[static_cast<size_t>(i)];
}

bool InputModule::key(KeyCode k) const {
  // Mouse codes must be answered from the published buttons, since the bitsets never contain them;
  // a simulated finger press therefore also counts as Mouse0. Other invalid codes read false
  // without a log.
  if (isMouseKey(k)) return held_[mouseOf(k)];
  return validKey(k) && keyHeld_[kc(k)];
}
bool InputModule::keyDown(KeyCode k) const {
  if (isMouseKey(k)) return down_[mouseOf(k)];
  return validKey(k) && keyDown_[kc(k)];
}
bool InputModule::keyUp(KeyCode k) const {
  if (isMouseKey(k)) return up_[mouseOf(k)];
  return validKey(k) && keyUp_[kc(k)];
}
bool InputModule::anyKey() const { return keyHeld_.any() || held_[0] || held_[1] || held_[2]; }
bool InputModule::anyKeyDown() const { return keyDown_.any() || down_[0] || down_[1] || down_[2]; }

// Only the two key axes have a smoothed form to bypass; other names give the same value as axis.
float InputModule::axisRaw(const std::string& name) const {
  if (name == "Horizontal") return keyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow);
  if (name == "Vertical") return keyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow);
  return axis(name);
}

float InputModule::axis(const std::string& name) const {
  if (name == "Horizontal") return horizontal_;
  if (name == "Vertical") return vertical_;
  // This is the movement of the whole frame, so callers should not multiply it by the frame time
  // again.
  if (name == "Mouse X") return delta_.x * mouseSens_;
  if (name == "Mouse Y") return delta_.y * mouseSens_;
  if (name == "Mouse ScrollWheel") return scroll_.y * 0.1f;
  // insert reports true only for a name not seen before, so a wrong axis name polled every frame
  // is logged once.
  if (unknownAxes_.insert(name).second) Log::error("Input: axis '", name, "' is not set up");
  return 0;
}

}  // namespace plat
