// Our own names for keyboard keys, so game code never sees backend key codes.
// Keys are physical positions (US layout names): WASD stays WASD on any layout.
// Android's back button reads as Escape.
#pragma once

namespace tf {

enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  Left, Right, Up, Down,
  Space, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Escape, Return, Backspace, Tab, Delete, Home, End,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

}  // namespace tf
