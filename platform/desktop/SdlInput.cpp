/*
 * Translates each SDL event into a call on the input module, with positions converted to
 * bottom-left pixels. Mouse and finger events take separate paths, and mouse events that SDL
 * synthesises from touches are dropped so a finger is not reported twice. The state kept between
 * events is the map from SDL finger ids to small ids, filled on finger down and emptied on finger
 * up. Events and keys without a translation are ignored.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL.h>

#include "platform/input/InputModule.h"

namespace plat {

KeyCode SdlInput::keyFor(int32_t k) {
  // Letters, digits and function keys are mapped by distance from the first of their run, so
  // KeyCode must keep A to Z, Alpha0 to Alpha9 and F1 to F12 consecutive and in order. SDLK_c is 2
  // past SDLK_a and gives A + 2.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_INSERT: return KeyCode::Insert;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    case SDLK_PAGEUP: return KeyCode::PageUp;
    case SDLK_PAGEDOWN: return KeyCode::PageDown;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    case SDLK_MINUS: return KeyCode::Minus;
    case SDLK_EQUALS: return KeyCode::Equals;
    case SDLK_COMMA: return KeyCode::Comma;
    case SDLK_PERIOD: return KeyCode::Period;
    case SDLK_SLASH: return KeyCode::Slash;
    default: return KeyCode::None;
  }
}

// A finger already known keeps its id. With create false an unknown finger gives -1, so a motion
// or release whose press was not seen is dropped by the caller.
int SdlInput::fingerFor(int64_t sdlFinger, bool create) {
  if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest id not in use, so fingers read 0, 1, 2 ... as on a phone.
  int id = 0;
  // The map is ordered by SDL id, not by the small id, so the scan restarts after each clash. With
  // 0 and 2 in use it settles on 1.
  for (bool used = true; used; ) {
    used = false;
    for (auto& [k, v] : fingers_)
      if (v == id) { used = true; ++id; break; }
  }
  fingers_[sdlFinger] = id;
  return id;
}

void SdlInput::apply(const SDL_Event& e, InputModule& in, Vec2 ppp, int screenW, int screenH) {
  // Window points grow downwards, hence the subtraction. At 2 pixels per point and a height of
  // 1200, y = 100 becomes 1200 - 200 = 1000.
  auto toScreen = [&](float x, float y) { return Vec2(x * ppp.x, static_cast<float>(screenH) - y * ppp.y); };
  // Left, right and middle become 0, 1 and 2; other buttons give -1 and are skipped.
  auto button = [](uint8_t b) { return b == SDL_BUTTON_LEFT ? 0 : b == SDL_BUTTON_RIGHT ? 1 : b == SDL_BUTTON_MIDDLE ? 2 : -1; };
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // fingers arrive as touches
      in.moveMouse(toScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      int b = button(e.button.button);
      if (b < 0) return;
      Vec2 p = toScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) in.pressMouse(b, p);
      else in.releaseMouse(b, p);
      return;
    }
    case SDL_MOUSEWHEEL: {
      // SDL marks wheel values reversed by the system as flipped; negating them restores one sign
      // convention.
      float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      in.scroll(Vec2(e.wheel.preciseX * dir, e.wheel.preciseY * dir));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Finger positions are fractions of the window, so they scale by the pixel size directly,
      // without pixels per point. A y of 0.25 on a height of 1000 gives 750.
      Vec2 p(e.tfinger.x * static_cast<float>(screenW), (1.0f - e.tfinger.y) * static_cast<float>(screenH));
      int id = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;
      if (e.type == SDL_FINGERDOWN) {
        in.beginTouch(id, p);
      } else if (e.type == SDL_FINGERMOTION) {
        in.moveTouch(id, p);
      } else {
        in.endTouch(id, p);
        // Erased only once the touch has ended with its id; this frees the id for the next finger.
        fingers_.erase(e.tfinger.fingerId);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key is pressed once until its release.
      if (e.key.repeat) return;
      KeyCode k = keyFor(e.key.keysym.sym);
      if (k == KeyCode::None) return;
      if (e.type == SDL_KEYDOWN) in.pressKey(k);
      else in.releaseKey(k);
      return;
    }
    default:
      return;
  }
}

}  // namespace plat
