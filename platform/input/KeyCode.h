#pragma once
// KeyCode: keyboard keys (and the three mouse buttons as keys) the game can ask about.
namespace plat {

enum class KeyCode {
  None = 0,
  Backspace, Tab, Return, Escape, Space, Delete, Insert, Home, End, PageUp, PageDown,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Minus, Equals, Comma, Period, Slash,
  Mouse0, Mouse1, Mouse2,  ///< mouse buttons 0 (left), 1 (right), 2 (middle) read as keys
  Count                    ///< number of codes (not a key)
};

}  // namespace plat
