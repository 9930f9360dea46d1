/*
 * Builds the script commands that press widgets and check what the UI shows. Each command is a
 * usage line, an argument count range, an optional argument check and a function that returns
 * Running, Done or Failed. Running commands are called again, so they look their object up by name
 * on each call instead of keeping a pointer between frames. Presses go straight to the widget and
 * bypass the UiSystem's pointer routing.
 */
#include "platform/ui/UiScriptCommands.h"

#include <charconv>

#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace tf {
namespace {

// Automation presses use pointer ids no device produces.
constexpr int kScriptPointer = -100;
// Frame times are floats: allow a hair so "wait-visible X 1" counts the frame at 1 s.
constexpr float kTimeSlack = 1e-4f;

// Must list each name that RegisterUiScriptCommands registers: unregistering walks this list, and
// a name left out would stay registered.
const char* kNames[] = {"tap", "hold", "expect-visible", "expect-hidden", "wait-visible", "expect-text", "print-text"};

ScriptStatus Fail(ScriptCall& call, std::string reason) {
  call.error = std::move(reason);
  return ScriptStatus::Failed;
}

std::string Quote(const std::string& name) { return "'" + name + "'"; }

TextLabel* LabelOf(GameObject& object) {
  // Text and TextMesh inherit TextLabel beside their component base, so a cast across from each
  // component finds either kind. The first one wins.
  for (const auto& c : object.components())
    if (auto* label = dynamic_cast<TextLabel*>(c.get())) return label;
  return nullptr;
}

// Returns an empty string when the second argument is acceptable, so at least two arguments must
// be present.
std::string CheckSeconds(const std::vector<std::string>& a) {
  float s = 0;
  const std::string& text = a[1];
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), s);
  // The whole argument must be consumed: "2s" parses as 2 but stops before the "s" and is refused.
  if (ec != std::errc() || end != text.data() + text.size() || s < 0)
    return "expects seconds of 0 or more, not '" + text + "'";
  return "";
}

// Does not report bad input, which would come out as 0; the commands that use it check the same
// argument with CheckSeconds.
float Seconds(const std::string& text) {
  float s = 0;
  std::from_chars(text.data(), text.data() + text.size(), s);
  return s;
}

// The widget a script may press, or "" with the reason in `error`.
Selectable* PressableWidget(const std::string& command, const std::string& name, std::string& error) {
  GameObject* go = FindNamed(name);
  Selectable* widget = go ? go->GetComponent<Selectable>() : nullptr;
  // The first failing test names the reason, so a hidden object is reported as hidden even if it
  // has no widget. `error` must come in empty, because empty at the end means success.
  if (!go)
    error = command + ": no object named " + Quote(name);
  else if (!UiSystem::IsVisible(*go))
    error = command + ": " + Quote(name) + " is hidden";
  else if (!widget)
    error = command + ": " + Quote(name) + " is not a button, toggle, slider or input field";
  else if (!widget->isActiveAndEnabled() || !widget->interactable)
    error = command + ": " + Quote(name) + " is not interactable";
  return error.empty() ? widget : nullptr;
}

// Presses on the first call; releases over the widget once `seconds` have passed.
ScriptStatus PressFor(ScriptCall& call, const std::string& command, float seconds) {
  const std::string& name = call.args[0];
  // Frame 0 only presses. Even a tap, with 0 seconds, releases on a later call, so the widget is
  // held in between.
  if (call.frame == 0) {
    std::string error;
    Selectable* widget = PressableWidget(command, name, error);
    if (!widget) return Fail(call, error);
    widget->PointerDown(kScriptPointer, UiRectOf(widget->gameObject()).center());
    return ScriptStatus::Running;
  }
  if (call.elapsed + kTimeSlack < seconds) return ScriptStatus::Running;
  // The object may be gone by now, or the widget may have let go, as it does when disabled. Then
  // there is no click, and the command still ends as Done.
  GameObject* go = FindNamed(name);
  Selectable* widget = go ? go->GetComponent<Selectable>() : nullptr;
  if (widget && widget->IsHeldBy(kScriptPointer)) widget->PointerUp(kScriptPointer, UiRectOf(*go).center(), true);
  return ScriptStatus::Done;
}

// Prefixes a validation failure with the command name.
std::string Named(const std::string& command, std::string why) { return why.empty() ? why : command + " " + why; }

ScriptCommand Tap() {
  return {"tap NAME", 1, 1, nullptr, [](ScriptCall& call) { return PressFor(call, "tap", 0.0f); }};
}

ScriptCommand Hold() {
  return {"hold NAME SECONDS", 2, 2, [](const auto& a) { return Named("hold", CheckSeconds(a)); },
          [](ScriptCall& call) { return PressFor(call, "hold", Seconds(call.args[1])); }};
}

ScriptCommand ExpectVisibility(bool visible) {
  std::string command = visible ? "expect-visible" : "expect-hidden";
  // `command` is captured by value because the function outlives this call.
  return {command + " NAME", 1, 1, nullptr, [visible, command](ScriptCall& call) {
            GameObject* go = FindNamed(call.args[0]);
            // A missing object fails expect-hidden as well, so a misspelt name cannot pass as
            // hidden.
            if (!go) return Fail(call, command + ": no object named " + Quote(call.args[0]));
            if (UiSystem::IsVisible(*go) != visible)
              return Fail(call, command + ": " + Quote(call.args[0]) + " is " + (visible ? "hidden" : "visible"));
            return ScriptStatus::Done;
          }};
}

ScriptCommand WaitVisible() {
  return {"wait-visible NAME SECONDS", 2, 2, [](const auto& a) { return Named("wait-visible", CheckSeconds(a)); },
          [](ScriptCall& call) {
            GameObject* go = FindNamed(call.args[0]);
            // Visibility is tested before the time, so an object that appears on the very last
            // frame still passes. A missing object is waited for too, since it may be created
            // meanwhile.
            if (go && UiSystem::IsVisible(*go)) return ScriptStatus::Done;
            if (call.elapsed + kTimeSlack < Seconds(call.args[1])) return ScriptStatus::Running;
            return Fail(call, "wait-visible: " + Quote(call.args[0]) +
                                  (go ? " still hidden after " : " does not exist after ") + call.args[1] + " s");
          }};
}

// The label's text, or null with the reason in call.error.
const std::string* LabelText(ScriptCall& call, const std::string& command) {
  GameObject* go = FindNamed(call.args[0]);
  TextLabel* label = go ? LabelOf(*go) : nullptr;
  if (!go)
    call.error = command + ": no object named " + Quote(call.args[0]);
  else if (!label)
    call.error = command + ": " + Quote(call.args[0]) + " has no text";
  // Points at the label's own string, so it is good only until the text changes or the label goes
  // away.
  return label ? &label->text() : nullptr;
}

ScriptCommand ExpectText() {
  return {"expect-text NAME TEXT", 2, 2, nullptr, [](ScriptCall& call) {
            const std::string* text = LabelText(call, "expect-text");
            if (!text) return ScriptStatus::Failed;
            if (*text != call.args[1])
              return Fail(call, "expect-text: " + Quote(call.args[0]) + " shows \"" + *text + "\", not \"" +
                                    call.args[1] + "\"");
            return ScriptStatus::Done;
          }};
}

ScriptCommand PrintText() {
  return {"print-text NAME", 1, 1, nullptr, [](ScriptCall& call) {
            const std::string* text = LabelText(call, "print-text");
            if (!text) return ScriptStatus::Failed;
            call.out << call.args[0] << '=' << *text << '\n';
            return ScriptStatus::Done;
          }};
}

}  // namespace

GameObject* FindNamed(const std::string& name) {
  // An inactive match is kept as a fallback, which lets a command say "is hidden" instead of "no
  // object named". Of several inactive matches the first is returned.
  GameObject* inactive = nullptr;
  for (const auto& o : Engine::Get().objects()) {
    if (o->destroyRequested() || o->name() != name) continue;
    if (o->activeInHierarchy()) return o.get();
    if (!inactive) inactive = o.get();
  }
  return inactive;
}

void RegisterUiScriptCommands() {
  ScriptRegistry::Register("tap", Tap());
  ScriptRegistry::Register("hold", Hold());
  ScriptRegistry::Register("expect-visible", ExpectVisibility(true));
  ScriptRegistry::Register("expect-hidden", ExpectVisibility(false));
  ScriptRegistry::Register("wait-visible", WaitVisible());
  ScriptRegistry::Register("expect-text", ExpectText());
  ScriptRegistry::Register("print-text", PrintText());
}

void UnregisterUiScriptCommands() {
  for (const char* name : kNames) ScriptRegistry::Unregister(name);
}

}  // namespace tf
