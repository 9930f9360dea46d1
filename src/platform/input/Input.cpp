/*
 * Buffers device events and turns them into per-frame state that game code polls. The Inject calls
 * only append to a queue. BeginFrame clears the previous frame's edges and text, then applies
 * events in order until one would cancel an edge of this frame, leaving the rest for later frames.
 * An injected event is therefore visible only after a BeginFrame, which has to run once per frame
 * before input is read.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <utility>

namespace tf {
namespace {

// Holds the current level and this frame's edges: down lasts while held, pressed and released last
// until ClearEdges.
struct Button {
  bool down = false, pressed = false, released = false;

  // False when this change would undo an edge of the same frame.
  bool Apply(bool nowDown) {
    // A repeat of the current level, such as keyboard auto-repeat, is consumed without a new edge.
    if (nowDown == down) return true;
    // One change per frame: a press and release that arrive together show as pressed in one frame
    // and released in the next, so a quick tap is not lost.
    if (pressed || released) return false;
    down = nowDown;
    (nowDown ? pressed : released) = true;
    return true;
  }
  void ClearEdges() { pressed = released = false; }
};

enum class EventKind { Pointer, Key, Button, Axis, Tilt, Text, Quit, Focus };

struct Event {
  EventKind kind;
  int index = 0;  // pointer id, key, button or axis
  // Pointer position in x and y, an axis value in x, or the whole tilt vector.
  glm::vec3 value{0.0f};
  // Focus events reuse this to mean focus gained.
  bool down = false;
  std::string text;
};

struct PointerState {
  Button button;
  glm::vec2 position{0.0f};
};

struct State {
  std::array<Button, static_cast<size_t>(Key::Count)> keys{};
  std::array<Button, static_cast<size_t>(GamepadButton::Count)> buttons{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
  std::map<int, PointerState> pointers;
  glm::vec3 tilt{0.0f};
  std::string typed;
  // quit stays set until Reset, whereas BeginFrame clears both focus flags.
  bool textInput = false, quit = false, focusLost = false, focusGained = false;
  bool hasTilt = false;
  int gamepads = 0;
  float deadZone = 0.15f;
  std::deque<Event> queue;
};

State& S() {
  static State state;
  return state;
}

template <class E>
size_t Index(E e) {
  return static_cast<size_t>(e);
}

// Names must be lower case, because KeyFromName lowers its input before comparing. Letters and
// digits are left out as they are computed from their position in Key.
constexpr std::array<std::pair<std::string_view, Key>, 33> kNamedKeys{{
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"space", Key::Space},
    {"shift", Key::LeftShift},
    {"rshift", Key::RightShift},
    {"ctrl", Key::LeftCtrl},
    {"rctrl", Key::RightCtrl},
    {"alt", Key::LeftAlt},
    {"ralt", Key::RightAlt},
    {"escape", Key::Escape},
    {"return", Key::Return},
    {"backspace", Key::Backspace},
    {"tab", Key::Tab},
    {"delete", Key::Delete},
    {"home", Key::Home},
    {"end", Key::End},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
    // Aliases come after the canonical names so KeyName finds those first.
    {"esc", Key::Escape},
    {"enter", Key::Return},
    {"lshift", Key::LeftShift},
}};

// Applies one event; false when it must wait for the next frame.
bool Apply(State& s, const Event& e) {
  switch (e.kind) {
    case EventKind::Pointer: {
      // Adds an entry for a new id; fresh allows it to be removed again if the pointer turns out
      // to be merely hovering.
      auto [it, fresh] = s.pointers.try_emplace(e.index);
      PointerState& p = it->second;
      // A pointer released this frame passes this test and still takes the new position, since its
      // entry stays visible until the next BeginFrame.
      if (!e.down && !p.button.down && !p.button.released) {
        // Moving a pointer that is up: nothing to report.
        if (fresh) s.pointers.erase(it);
        return true;
      }
      // Returning before the position is written keeps a delayed press or release from moving the
      // pointer a frame early.
      if (!p.button.Apply(e.down)) return false;
      p.position = glm::vec2(e.value);
      return true;
    }
    case EventKind::Key: return s.keys[static_cast<size_t>(e.index)].Apply(e.down);
    case EventKind::Button: return s.buttons[static_cast<size_t>(e.index)].Apply(e.down);
    case EventKind::Axis: s.axes[static_cast<size_t>(e.index)] = std::clamp(e.value.x, -1.0f, 1.0f); return true;
    case EventKind::Tilt: s.tilt = e.value; return true;
    case EventKind::Text:
      // Judged when the event is applied, not when it was injected; text is dropped while text
      // input is off.
      if (s.textInput) s.typed += e.text;
      return true;
    case EventKind::Quit: s.quit = true; return true;
    case EventKind::Focus: (e.down ? s.focusGained : s.focusLost) = true; return true;
  }
  return true;
}

// Values inside the zone read as 0 and the rest is stretched over 0 to 1, so there is no jump at
// the edge and full deflection still gives 1. With a zone of 0.15, an input of 0.575 gives 0.425 /
// 0.85 = 0.5.
float ApplyDeadZone(float value, float zone) {
  float magnitude = std::fabs(value);
  if (magnitude <= zone) return 0.0f;
  return std::copysign(std::min(1.0f, (magnitude - zone) / (1.0f - zone)), value);
}

}  // namespace

std::vector<Pointer> Input::pointers() {
  std::vector<Pointer> out;
  for (const auto& [id, p] : S().pointers)
    out.push_back({id, p.position, p.button.down, p.button.pressed, p.button.released});
  return out;
}

bool Input::GetKey(Key key) { return S().keys[Index(key)].down; }
bool Input::GetKeyDown(Key key) { return S().keys[Index(key)].pressed; }
bool Input::GetKeyUp(Key key) { return S().keys[Index(key)].released; }

// Ignores case. Letters and digits are found by offset, which relies on A to Z and Num0 to Num9
// being consecutive in Key: "c" is A + 2.
std::optional<Key> Input::KeyFromName(std::string_view name) {
  std::string lower;
  for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
    return static_cast<Key>(Index(Key::A) + static_cast<size_t>(lower[0] - 'a'));
  if (lower.size() == 1 && lower[0] >= '0' && lower[0] <= '9')
    return static_cast<Key>(Index(Key::Num0) + static_cast<size_t>(lower[0] - '0'));
  for (const auto& [n, k] : kNamedKeys)
    if (n == lower) return k;
  return std::nullopt;
}

// Returns the first listed name, so Key::Return gives "return" and not "enter". The views point at
// static storage and stay valid; a key without a name gives an empty view.
std::string_view Input::KeyName(Key key) {
  static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
  static constexpr std::string_view kDigits = "0123456789";
  if (key >= Key::A && key <= Key::Z) return kLetters.substr(Index(key) - Index(Key::A), 1);
  if (key >= Key::Num0 && key <= Key::Num9) return kDigits.substr(Index(key) - Index(Key::Num0), 1);
  for (const auto& [n, k] : kNamedKeys)
    if (k == key) return n;
  return {};
}

float Input::GetAxis(GamepadAxis axis) {
  bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  // Triggers get a third of the stick zone, 0.05 at the default of 0.15.
  float zone = trigger ? S().deadZone / 3.0f : S().deadZone;
  return ApplyDeadZone(S().axes[Index(axis)], zone);
}
bool Input::GetButton(GamepadButton button) { return S().buttons[Index(button)].down; }
bool Input::GetButtonDown(GamepadButton button) { return S().buttons[Index(button)].pressed; }
bool Input::GetButtonUp(GamepadButton button) { return S().buttons[Index(button)].released; }
int Input::gamepadCount() { return S().gamepads; }

glm::vec3 Input::tilt() { return S().tilt; }
bool Input::hasTilt() { return S().hasTilt; }

const std::string& Input::typedText() { return S().typed; }
void Input::StartTextInput() { S().textInput = true; }
void Input::StopTextInput() { S().textInput = false; }
bool Input::textInputActive() { return S().textInput; }

bool Input::quitRequested() { return S().quit; }
bool Input::focusLost() { return S().focusLost; }
bool Input::focusGained() { return S().focusGained; }

void Input::InjectPointer(int id, glm::vec2 position, bool down) {
  S().queue.push_back({EventKind::Pointer, id, glm::vec3(position, 0.0f), down, {}});
}
void Input::InjectKey(Key key, bool down) {
  // Neither value is a real key, and Count would index one past the end of the key array.
  if (key == Key::Unknown || key == Key::Count) return;
  S().queue.push_back({EventKind::Key, static_cast<int>(key), {}, down, {}});
}
void Input::InjectText(std::string_view utf8) {
  S().queue.push_back({EventKind::Text, 0, {}, false, std::string(utf8)});
}
void Input::InjectAxis(GamepadAxis axis, float value) {
  S().queue.push_back({EventKind::Axis, static_cast<int>(axis), glm::vec3(value, 0.0f, 0.0f), false, {}});
}
void Input::InjectButton(GamepadButton button, bool down) {
  S().queue.push_back({EventKind::Button, static_cast<int>(button), {}, down, {}});
}
void Input::InjectTilt(glm::vec3 g) { S().queue.push_back({EventKind::Tilt, 0, g, false, {}}); }
void Input::InjectQuit() { S().queue.push_back({EventKind::Quit, 0, {}, false, {}}); }
void Input::InjectFocus(bool gained) { S().queue.push_back({EventKind::Focus, 0, {}, gained, {}}); }

float Input::deadZone() { return S().deadZone; }
// The upper limit keeps the divisor 1 - zone in ApplyDeadZone at 0.1 or more.
void Input::SetDeadZone(float fraction) { S().deadZone = std::clamp(fraction, 0.0f, 0.9f); }

// Also discards queued events and restores the dead zone, gamepad count and tilt settings to their
// defaults.
void Input::Reset() { S() = State{}; }

void Input::BeginFrame() {
  State& s = S();
  for (Button& k : s.keys) k.ClearEdges();
  for (Button& b : s.buttons) b.ClearEdges();
  // Removes pointers whose release was visible during the previous frame. Doing this after the
  // queue is applied would drop new releases before anyone could read them.
  std::erase_if(s.pointers, [](const auto& entry) { return !entry.second.button.down; });
  for (auto& [id, p] : s.pointers) p.button.ClearEdges();
  s.typed.clear();
  s.focusLost = s.focusGained = false;
  // Stop at the first event that would cancel an edge of this frame, so
  // later events keep their order.
  while (!s.queue.empty() && Apply(s, s.queue.front())) s.queue.pop_front();
}

// Takes effect at once, without passing through the event queue.
void Input::SetGamepadCount(int count) { S().gamepads = count; }
void Input::SetHasTilt(bool has) { S().hasTilt = has; }

}  // namespace tf
