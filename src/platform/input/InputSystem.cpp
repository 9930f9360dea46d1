/*
 * Translates SDL's event queue and polled device state into calls to Input's Inject functions, and
 * gives scripts a key command that takes the same route. Each BeginFrame drains the SDL events
 * through Devices::Handle, polls pads and tilt, brings SDL's text input in line with what the game
 * asked for, and lastly calls Input::BeginFrame to apply what was queued. Devices owns the SDL
 * handles, the finger-to-pointer table and the last reported pad and tilt values, so that polling
 * injects changes only.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/input/Input.h"

namespace tf {
namespace {

constexpr size_t kAxes = static_cast<size_t>(GamepadAxis::Count);
constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);

// Letters, 1..9 and F1..F12 are mapped by their distance from the first of the run, so Key must
// keep each run in SDL's order: SDL_SCANCODE_C is 2 past A and gives Key::A + 2, which is Key::C.
// SDL puts 0 after 9 while Key puts Num0 before Num1, hence 0 is handled in the switch.
Key KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    case SDL_SCANCODE_0: return Key::Num0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Return;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    default: return Key::Unknown;
  }
}

// Indexed by GamepadAxis, so the entries must follow that enum's order; kSdlButtons does the same
// for GamepadButton. An enumerator added without an entry still compiles and reads as SDL's value
// 0, the left X axis or button A.
constexpr std::array<SDL_GameControllerAxis, kAxes> kSdlAxes{
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,       SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT};
constexpr std::array<SDL_GameControllerButton, kButtons> kSdlButtons{SDL_CONTROLLER_BUTTON_A,
                                                                     SDL_CONTROLLER_BUTTON_B,
                                                                     SDL_CONTROLLER_BUTTON_X,
                                                                     SDL_CONTROLLER_BUTTON_Y,
                                                                     SDL_CONTROLLER_BUTTON_START,
                                                                     SDL_CONTROLLER_BUTTON_BACK,
                                                                     SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                                     SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                                     SDL_CONTROLLER_BUTTON_DPAD_UP,
                                                                     SDL_CONTROLLER_BUTTON_DPAD_DOWN,
                                                                     SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                                                     SDL_CONTROLLER_BUTTON_DPAD_RIGHT};

ScriptCommand KeyCommand() {
  ScriptCommand c;
  c.usage = "key KEY down|up";
  c.minArgs = 2;
  c.maxArgs = 2;
  c.validate = [](const std::vector<std::string>& args) -> std::string {
    if (!Input::KeyFromName(args[0]))
      return "unknown key '" + args[0] + "' (use a..z, 0..9, left, right, up, down, space, shift, escape, return, ...)";
    if (args[1] != "down" && args[1] != "up") return "expected 'down' or 'up' after the key, got '" + args[1] + "'";
    return "";
  };
  c.run = [](ScriptCall& call) {
    // Dereferences the lookup unchecked, relying on validate having accepted the same arguments.
    Input::InjectKey(*Input::KeyFromName(call.args[0]), call.args[1] == "down");
    return ScriptStatus::Done;
  };
  return c;
}

}  // namespace

// The SDL devices that the system opened and the state it last reported.
struct InputSystem::Devices {
  // Set on the first attempt even if SDL refuses, so a failure is logged once and not retried
  // every frame.
  bool opened = false;
  // Stays 0 unless Open's init succeeded, so the destructor quits only what was started here.
  Uint32 subsystems = 0;
  // Keyed by instance id, because that is what a removal event carries.
  std::map<SDL_JoystickID, SDL_GameController*> pads;
  SDL_Sensor* accelerometer = nullptr;
  // SDL finger to pointer id, for touching fingers only; ids start at 1 because the mouse is 0.
  std::map<SDL_FingerID, int> fingers;
  // Raw values as last injected, before any dead zone.
  std::array<float, kAxes> axes{};
  std::array<bool, kButtons> buttons{};
  glm::vec3 tilt{0.0f};

  ~Devices() {
    // Devices are closed before their subsystems are shut down.
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    if (accelerometer) SDL_SensorClose(accelerometer);
    if (subsystems) SDL_QuitSubSystem(subsystems);
  }

  void Open() {
    opened = true;
    constexpr Uint32 wanted = SDL_INIT_GAMECONTROLLER | SDL_INIT_SENSOR;
    if (SDL_InitSubSystem(wanted) == 0)
      subsystems = wanted;
    else
      Log(std::string("Input: no gamepads or sensors: ") + SDL_GetError());
    // Takes the first accelerometer that opens; if one fails, the search goes on to the next.
    for (int i = 0; i < SDL_NumSensors(); ++i) {
      if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
      accelerometer = SDL_SensorOpen(i);
      if (accelerometer) break;
    }
    Input::SetHasTilt(accelerometer != nullptr);
    // Desktop SDL starts with text input on; the game turns it on per field.
    if (!Input::textInputActive()) SDL_StopTextInput();
  }

  void AddPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
      Log(std::string("Input: cannot open gamepad: ") + SDL_GetError());
      return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL hands back the same, reference-counted controller when a pad is opened twice. The map
    // keeps its first entry, and the extra reference is closed here.
    if (!pads.emplace(id, pad).second) SDL_GameControllerClose(pad);
  }

  void RemovePad(SDL_JoystickID id) {
    auto it = pads.find(id);
    // A pad that could not be opened was never stored, so its removal is ignored.
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
  }

  int FingerId(SDL_FingerID finger) {
    if (auto it = fingers.find(finger); it != fingers.end()) return it->second;
    // Looks for the lowest id no touching finger holds: with 1 and 3 in use, a new finger gets 2.
    int id = 1;
    while (std::any_of(fingers.begin(), fingers.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers[finger] = id;
    return id;
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: Input::InjectQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND: Input::InjectFocus(false); break;
      case SDL_APP_DIDENTERFOREGROUND: Input::InjectFocus(true); break;
      case SDL_WINDOWEVENT: HandleWindow(e.window); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key makes SDL send repeated key-downs; only the real change of state is passed
        // on.
        if (e.key.repeat) break;
        if (Key key = KeyFromScancode(e.key.keysym.scancode); key != Key::Unknown)
          Input::InjectKey(key, e.type == SDL_KEYDOWN);
        break;
      case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touch shows up as fingers; ignore the mouse copy of it.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        Input::InjectPointer(0, MousePixels(e.button.windowID, e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        // A motion event carries the button state, so a drag keeps the pointer down and a plain
        // hover moves it while up.
        Input::InjectPointer(0, MousePixels(e.motion.windowID, e.motion.x, e.motion.y),
                             (e.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window, so x = 0.5 on a 1080 pixel wide
        // screen becomes 540.
        glm::vec2 position(e.tfinger.x * static_cast<float>(Screen::width()),
                           e.tfinger.y * static_cast<float>(Screen::height()));
        Input::InjectPointer(FingerId(e.tfinger.fingerId), position, e.type != SDL_FINGERUP);
        // The entry goes only after the release was injected. Erased earlier, FingerId would hand
        // out a new id, perhaps a different one, and leave it occupied.
        if (e.type == SDL_FINGERUP) fingers.erase(e.tfinger.fingerId);
        break;
      }
      // The same field means two things: a device index when a pad is added, an instance id when
      // one is removed.
      case SDL_CONTROLLERDEVICEADDED: AddPad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED: RemovePad(e.cdevice.which); break;
      default: break;
    }
  }

  void HandleWindow(const SDL_WindowEvent& w) {
    if (w.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::InjectFocus(false);
    if (w.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::InjectFocus(true);
    if (w.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      int width = w.data1, height = w.data2;
      // The event's size is in window points, which on high-DPI displays differ from drawable
      // pixels; it serves only as the fallback when the window is not found.
      if (SDL_Window* window = SDL_GetWindowFromID(w.windowID)) SDL_GL_GetDrawableSize(window, &width, &height);
      Screen::SetSize(width, height);
    }
  }

  // Mouse coordinates are in window points; the game works in drawable pixels.
  static glm::vec2 MousePixels(Uint32 windowId, int x, int y) {
    // Stays 1 when the window is gone or has no size, which also avoids dividing by zero. With an
    // 800 point window and a 1600 pixel screen the scale is 2, so x = 100 becomes 200.
    glm::vec2 scale(1.0f);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
      int w = 0, h = 0;
      SDL_GetWindowSize(window, &w, &h);
      if (w > 0 && h > 0)
        scale = glm::vec2(static_cast<float>(Screen::width()) / static_cast<float>(w),
                          static_cast<float>(Screen::height()) / static_cast<float>(h));
    }
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * scale;
  }

  // Reports the strongest value over all pads, only when it changes, so
  // injected gamepad input is not overwritten while no pad moves.
  void PollPads() {
    // Starting from zero means that unplugging the last pad reports its held axes and buttons as
    // released.
    std::array<float, kAxes> nowAxes{};
    std::array<bool, kButtons> nowButtons{};
    for (auto& [id, pad] : pads) {
      for (size_t a = 0; a < kAxes; ++a) {
        // SDL's range is -32768..32767, so full negative deflection lands just below -1 and needs
        // the clamp.
        float v = std::clamp(static_cast<float>(SDL_GameControllerGetAxis(pad, kSdlAxes[a])) / 32767.0f, -1.0f, 1.0f);
        // Compares magnitudes but keeps the sign: 0.3 on one pad and -0.8 on another give -0.8.
        if (std::abs(v) > std::abs(nowAxes[a])) nowAxes[a] = v;
      }
      for (size_t b = 0; b < kButtons; ++b)
        nowButtons[b] = nowButtons[b] || SDL_GameControllerGetButton(pad, kSdlButtons[b]);
    }
    // The assignment inside the call records the new value as reported, so the next frame compares
    // against it.
    for (size_t a = 0; a < kAxes; ++a)
      if (nowAxes[a] != axes[a]) Input::InjectAxis(static_cast<GamepadAxis>(a), axes[a] = nowAxes[a]);
    for (size_t b = 0; b < kButtons; ++b)
      if (nowButtons[b] != buttons[b]) Input::InjectButton(static_cast<GamepadButton>(b), buttons[b] = nowButtons[b]);
    Input::SetGamepadCount(static_cast<int>(pads.size()));
  }

  void PollTilt() {
    if (!accelerometer) return;
    float data[3] = {0, 0, 0};
    // A failed read keeps the last reported tilt.
    if (SDL_SensorGetData(accelerometer, data, 3) != 0) return;
    // SDL reports acceleration in m/s², so dividing by standard gravity gives g.
    glm::vec3 g = glm::vec3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
    if (g != tilt) Input::InjectTilt(tilt = g);
  }

  void SyncTextInput() {
    // SDL is called only when its state differs from the one the game wants.
    if (Input::textInputActive() == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (Input::textInputActive())
      SDL_StartTextInput();
    else
      SDL_StopTextInput();
  }
};

// No device is opened yet, since SDL video may not be running; the first BeginFrame that finds it
// does so.
InputSystem::InputSystem() : devices_(std::make_unique<Devices>()) {
  Input::Reset();
  // One pointer per finger and one for the mouse: no synthetic copies.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  ScriptRegistry::Register("key", KeyCommand());
}

InputSystem::~InputSystem() {
  ScriptRegistry::Unregister("key");
  devices_.reset();
  Input::Reset();
}

void InputSystem::BeginFrame() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (!devices_->opened) devices_->Open();
    SDL_Event event;
    while (SDL_PollEvent(&event)) devices_->Handle(event);
    devices_->PollPads();
    devices_->PollTilt();
    devices_->SyncTextInput();
  }
  // Must come last, so that events gathered above count in this same frame. It also runs without
  // video, which is how injected input gets through headless.
  Input::BeginFrame();
}

}  // namespace tf
