/*
 * Turns script text into a list of steps in time order and feeds them to the input module as the
 * runtime's unscaled clock reaches them. parse checks every line before the run, so update meets
 * only well-formed steps, while object names are looked up when their step starts. Each update
 * first lets go what earlier steps hold, then starts due steps until one occupies the finger or a
 * mouse button. The private fields carry that state from one update to the next, so update has to
 * run once per frame, before the frame is stepped.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/TextFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/RectTransform.h"

namespace {

// Takes a whole word and requires strtod to use all of it, so "1.5s" fails. strtod also accepts
// "inf" and "nan", which isfinite turns away.
bool readNumber(std::istringstream& in, double& out) {
  std::string word;
  if (!(in >> word)) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return *end == '\0' && std::isfinite(out);
}

// Consumes one word for "@name" and two for coordinates. A lone "@" is not a name; it goes on to
// the number path and fails there.
bool readPoint(std::istringstream& in, InputScript::Point& p) {
  std::string word;
  std::streampos at = in.tellg();
  if (!(in >> word)) return false;
  if (word.size() > 1 && word[0] == '@') {
    p.object = word.substr(1);
    return true;
  }
  // The word just read was X, so go back and read it again as a number. seekg also clears the
  // end-of-line state that reading a last word leaves behind.
  in.seekg(at);
  double x = 0, y = 0;
  if (!readNumber(in, x) || !readNumber(in, y)) return false;
  p.pixels = plat::Vec2(static_cast<float>(x), static_cast<float>(y));
  return true;
}

// Whether another word follows (without taking it).
bool hasMore(std::istringstream& in) {
  in >> std::ws;
  return in.good() && in.peek() != std::char_traits<char>::eof();
}

}  // namespace

// Letters and digits are found by offset, which relies on KeyCode numbering A to Z and Alpha0 to
// Alpha9 without gaps: "c" is A + 2. The result None is what parse reports as an unknown key.
plat::KeyCode InputScript::keyNamed(const std::string& name) {
  using plat::KeyCode;
  std::string n;
  // The cast matters because tolower is undefined for negative char values.
  for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (n[0] - 'a'));
  if (n.size() == 1 && n[0] >= '0' && n[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (n[0] - '0'));
  static const std::pair<const char*, KeyCode> names[] = {
      {"up", KeyCode::UpArrow},         {"down", KeyCode::DownArrow},      {"left", KeyCode::LeftArrow},
      {"right", KeyCode::RightArrow},   {"shift", KeyCode::LeftShift},     {"rshift", KeyCode::RightShift},
      {"ctrl", KeyCode::LeftControl},   {"rctrl", KeyCode::RightControl},  {"alt", KeyCode::LeftAlt},
      {"ralt", KeyCode::RightAlt},      {"space", KeyCode::Space},         {"return", KeyCode::Return},
      {"escape", KeyCode::Escape},      {"tab", KeyCode::Tab},             {"backspace", KeyCode::Backspace},
      {"delete", KeyCode::Delete},
  };
  for (const auto& [word, key] : names)
    if (n == word) return key;
  return KeyCode::None;
}

std::optional<InputScript> InputScript::parse(const std::string& text, std::string& error) {
  InputScript script;
  std::istringstream lines(text);
  std::string raw;
  int lineNo = 0;
  double last = 0;
  while (std::getline(lines, raw)) {
    ++lineNo;
    const size_t hash = raw.find('#');
    // The comment is cut before any word is read, so an object name containing '#' cannot be
    // written in a script.
    if (hash != std::string::npos) raw.erase(hash);
    std::istringstream in(raw);
    std::string probe;
    if (!(in >> probe)) continue;  // blank or comment
    // Back to the start, since the probe word is the time that readNumber takes next.
    in.seekg(0);
    // Fills error and yields nullopt, so each check can report and leave in one return statement.
    auto fail = [&](const std::string& why) {
      error = "line " + std::to_string(lineNo) + ": " + why;
      return std::nullopt;
    };
    Step s;
    s.line = lineNo;
    if (!readNumber(in, s.time) || s.time < 0) return fail("needs a time in seconds (>= 0) first");
    if (s.time > kMaxTime) return fail("times run up to " + std::to_string(static_cast<int>(kMaxTime)) + " seconds");
    // update looks only at the next step, so the list must be in time order. Equal times are
    // allowed and run in file order.
    if (s.time < last) return fail("times must not go backwards");
    last = s.time;
    std::string verb;
    if (!(in >> verb)) return fail("needs a step (tap, drag, click, rclick, wheel or key) after the time");
    if (verb == "tap") {
      s.kind = Kind::Tap;
      if (!readPoint(in, s.from)) return fail("tap needs X Y or @name");
    } else if (verb == "drag") {
      s.kind = Kind::Drag;
      double d = 0;
      if (!readPoint(in, s.from) || !readPoint(in, s.to) || !readNumber(in, d) || d < 0)
        return fail("drag needs FROM TO SECONDS (points as X Y or @name)");
      if (d > kMaxDragSeconds)
        return fail("a drag lasts at most " + std::to_string(static_cast<int>(kMaxDragSeconds)) + " seconds");
      s.duration = static_cast<float>(d);
    } else if (verb == "rclick" || verb == "click") {
      s.kind = verb == "click" ? Kind::Click : Kind::RightClick;
      if (!readPoint(in, s.from)) return fail(verb + " needs X Y or @name");
    } else if (verb == "wheel") {
      s.kind = Kind::Wheel;
      double n = 0;
      if (!readNumber(in, n)) return fail("wheel needs NOTCHES, then an optional X Y or @name");
      s.notches = static_cast<float>(n);
      // Without a point, hasPoint is false, and update then skips both the lookup and the mouse
      // move.
      s.hasPoint = hasMore(in);
      if (s.hasPoint && !readPoint(in, s.from)) return fail("wheel needs NOTCHES, then an optional X Y or @name");
    } else if (verb == "key") {
      s.kind = Kind::Key;
      std::string name;
      if (!(in >> name)) return fail("key needs a key name, then optional SECONDS");
      s.key = keyNamed(name);
      if (s.key == plat::KeyCode::None) return fail("unknown key '" + name + "'");
      if (hasMore(in)) {
        double d = 0;
        if (!readNumber(in, d) || d < 0) return fail("key needs a key name, then optional SECONDS");
        s.duration = static_cast<float>(d);
      }
    } else {
      return fail("unknown step '" + verb + "' (tap, drag, click, rclick, wheel or key)");
    }
    std::string extra;
    // Leftover words make the line an error: "tap 1 2 3" fails on '3'.
    if (in >> extra) return fail("unexpected '" + extra + "'");
    script.steps_.push_back(s);
  }
  return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
  std::string text;
  if (plat::TextFile::read(path, text, error, kMaxFileBytes) != plat::TextFile::Result::Ok) return std::nullopt;
  std::optional<InputScript> script = parse(text, error);
  // parse names only the line, so the path is put in front here; an error from TextFile::read is
  // passed on unchanged.
  if (!script) error = path + ": " + error;
  return script;
}

// Pixel points pass straight through. A named object needs a main camera even when it is an
// interface element, because the camera is checked first. On false, update drops the step and
// counts it as skipped.
bool InputScript::resolve(plat::Runtime& rt, const Point& p, const Step& s, plat::Vec2& out) {
  if (p.object.empty()) {
    out = p.pixels;
    return true;
  }
  plat::Camera* cam = plat::Camera::main();
  plat::GameObject* go = rt.find(p.object);
  if (!cam || !go) {
    plat::Log::error("InputScript: line ", s.line, ": ", cam ? "no active object named '" + p.object + "'"
                                                            : std::string("no camera to aim with"));
    return false;
  }
  if (auto* rect = go->getComponent<plat::RectTransform>()) {
    // Interface elements: aim at the middle where their canvas shows it.
    out = plat::RectUtility::screenCentre(*rect);
    return true;
  }
  const plat::Vec3 sp = cam->worldToScreenPoint(go->transform().position());
  out = plat::Vec2(sp.x, sp.y);
  return true;
}

void InputScript::update(plat::Runtime& rt) {
  plat::InputModule& input = rt.module<plat::InputModule>();
  const double now = rt.time().unscaledTime;
  // Held keys and the right button are let go first, whatever else runs.
  for (auto it = heldKeys_.begin(); it != heldKeys_.end();) {
    // A key with no duration has until equal to its step time, so it is let go at the first update
    // after its press.
    if (it->until <= now) {
      input.releaseKey(it->key);
      it = heldKeys_.erase(it);
    } else {
      ++it;
    }
  }
  // The press was made in the previous update, so one frame has seen the button down. Returning
  // here keeps a new step from sharing the frame of the release.
  if (heldButton_ >= 0) {
    input.releaseMouse(heldButton_);
    heldButton_ = -1;
    return;
  }
  // After a tap or a drag's end, one whole update starts nothing, key and wheel steps included. A
  // tap in update 10 leaves update 12 as the earliest for the next step.
  if (rest_ > 0) {  // the finger of the last tap is still being released
    --rest_;
    return;
  }
  if (dragging_) {
    // next_ moved on when the drag began, and no step starts while dragging_ is set, so the
    // running drag is the one just before it.
    const Step& d = steps_[next_ - 1];
    // Progress counts from the scripted time, not from the actual press. For a drag at 3.0 lasting
    // 0.4 from x 300 to 800, now = 3.1 gives t = 0.25 and x = 425. A zero duration skips the
    // division and ends at once.
    const double t = d.duration > 0 ? (now - d.time) / d.duration : 1.0;
    if (t >= 1.0) {
      // Releases exactly at the end point, however far past the end this frame falls.
      input.endTouch(kFinger, dragTo_);
      dragging_ = false;
      rest_ = 1;
      return;
    } else {
      input.moveTouch(kFinger, dragFrom_ + (dragTo_ - dragFrom_) * static_cast<float>(std::max(0.0, t)));
      return;
    }
  }
  // Key and wheel steps continue the loop, so several can start in one update; a tap, click or
  // drag ends it. A step that falls due while another is running is not lost but starts at the
  // first free update.
  while (!dragging_ && next_ < steps_.size() && steps_[next_].time <= now) {
    const Step& s = steps_[next_++];
    if (s.kind == Kind::Key) {
      // Pressed now, let go at its time (the next update at the earliest, so the press lasts a frame).
      input.pressKey(s.key);
      heldKeys_.push_back({s.key, s.time + s.duration});
      continue;
    }
    plat::Vec2 from, to;
    // Both ends of a drag are resolved before the finger goes down, so a missing target skips the
    // whole drag rather than leaving a touch open.
    if ((s.hasPoint && !resolve(rt, s.from, s, from)) || (s.kind == Kind::Drag && !resolve(rt, s.to, s, to))) {
      ++skipped_;
      continue;
    }
    if (s.kind == Kind::Wheel) {
      // The mouse moves before the scroll, so the wheel turns at the given point.
      if (s.hasPoint) input.moveMouse(from);
      input.scroll(s.notches);
      continue;
    }
    if (s.kind == Kind::RightClick || s.kind == Kind::Click) {
      heldButton_ = s.kind == Kind::Click ? 0 : 1;
      input.pressMouse(heldButton_, from);
      return;
    }
    if (s.kind == Kind::Tap) {
      // Pressed and released before the same frame: down in it, up in the next.
      input.beginTouch(kFinger, from);
      input.endTouch(kFinger, from);
      rest_ = 1;
      return;
    }
    // Only drags get this far; the other kinds have continued or returned.
    input.beginTouch(kFinger, from);
    dragFrom_ = from;
    dragTo_ = to;
    dragging_ = true;
  }
}

// rest_ is not consulted, so this can be true in the same update that injects a final tap, before
// the frame of its release.
bool InputScript::finished() const {
  return next_ >= steps_.size() && !dragging_ && heldButton_ < 0 && heldKeys_.empty();
}

// The maximum is needed because a held key can outlast later steps: a key at 5.0 for 1.0 ends at
// 6.0, after a wheel step at 5.2. An empty script gives 0.
double InputScript::endTime() const {
  double end = 0;
  for (const Step& s : steps_) end = std::max(end, s.time + s.duration);
  return end;
}
