// The player's input as the game reads it: pointers (mouse and touch fingers),
// keys, gamepad, tilt, typed text and window events. The InputSystem fills it
// at the start of every frame; scripts and tests inject the same events, also
// headless.
//
// Edges (pressed, released, GetKeyDown/Up, typed text, focus changes) last
// exactly one frame. Events (from the device or injected) queue up and are
// applied at the next InputSystem::BeginFrame, so an event injected between
// frames is seen by the frame that follows. A press and a release of the same
// key or pointer that arrive within one frame are spread over two frames, so
// the down state is always seen.
//
// Pointer ids: the mouse is 0; each touch finger gets the lowest free id from
// 1 while it touches. Injected pointers may use any id.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Key.h"

namespace tf {

struct Pointer {
  int id = 0;
  glm::vec2 position{0.0f};  // window pixels, origin top left
  bool down = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
};

// Sticks are -1..1 (+X right, +Y down as on the pad), triggers 0..1, after the
// dead zone.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };
enum class GamepadButton {
  A,
  B,
  X,
  Y,
  Start,
  Back,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

class Input {
 public:
  // Pointers that are down or were released this frame, by ascending id.
  static std::vector<Pointer> pointers();

  static bool GetKey(Key key);      // held
  static bool GetKeyDown(Key key);  // went down this frame
  static bool GetKeyUp(Key key);    // went up this frame
  // Case-insensitive: "a".."z", "0".."9", "left", "right", "up", "down", "space",
  // "shift" (left), "rshift", "ctrl", "rctrl", "alt", "ralt", "escape"/"esc",
  // "return"/"enter", "backspace", "tab", "delete", "home", "end", "f1".."f12";
  // also "lshift" for "shift".
  static std::optional<Key> KeyFromName(std::string_view name);
  // The canonical lower-case name KeyFromName accepts ("" for Unknown).
  static std::string_view KeyName(Key key);

  // Gamepads: the strongest value over all connected pads, dead zone applied.
  static float GetAxis(GamepadAxis axis);
  static bool GetButton(GamepadButton button);
  static bool GetButtonDown(GamepadButton button);
  static bool GetButtonUp(GamepadButton button);
  static int gamepadCount();

  // Accelerometer in g along the device axes (+X right, +Y up, +Z toward the
  // user, device upright in its natural orientation); zero without a sensor.
  static glm::vec3 tilt();
  static bool hasTilt();

  // UTF-8 text typed this frame (only while text input is on).
  static const std::string& typedText();
  static void StartTextInput();
  static void StopTextInput();
  static bool textInputActive();

  // The window's close button or the OS asked to quit; stays set.
  static bool quitRequested();
  // The app lost or regained focus this frame (also Android background/foreground).
  static bool focusLost();
  static bool focusGained();

  // Injection for scripts and tests; applied at the next InputSystem::BeginFrame.
  static void InjectPointer(int id, glm::vec2 position, bool down);
  static void InjectKey(Key key, bool down);
  static void InjectText(std::string_view utf8);
  // Raw value before the dead zone.
  static void InjectAxis(GamepadAxis axis, float value);
  static void InjectButton(GamepadButton button, bool down);
  static void InjectTilt(glm::vec3 g);
  static void InjectQuit();
  static void InjectFocus(bool gained);

  // Dead zone of the sticks (fraction of full deflection); triggers use a
  // third of it.
  static float deadZone();
  static void SetDeadZone(float fraction);

  // Forgets all state and queued events (tests, engine start).
  static void Reset();

  // For the InputSystem: clears last frame's edges and applies queued events.
  static void BeginFrame();
  static void SetGamepadCount(int count);
  static void SetHasTilt(bool has);
};

}  // namespace tf
