/*
 * Builds the table of built-in script commands, keyed by the command word. Each entry pairs a
 * usage line and argument counts with an optional check of the arguments and a function that runs
 * the command. The run functions unwrap parsed numbers without testing them, so they depend on the
 * check having accepted the same arguments. They answer Done, Running while a wait goes on, or
 * Failed with a reason in the call.
 */
#include "platform/app/CoreScriptCommands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/core/SceneManager.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

// Frame times are floats; this keeps "wait 1" at 60 frames per second from
// needing a 61st frame for rounding.
constexpr float kTimeSlack = 1e-4f;

// Accepts text only when the number uses all of it, so "5s" and "" give nullopt, as does a value
// outside T's range. Infinity and NaN parse as floats and are turned away separately.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// Looks the key up in the full dump to get the value as text whatever its kind. nullopt means not
// stored, which differs from a stored empty string.
std::optional<std::string> StoredText(const std::string& key) {
  for (auto& [k, v] : PlayerPrefs::Dump())
    if (k == key) return v;
  return std::nullopt;
}

// Compares in the stored kind, not as text, so "1.50" matches a stored float 1.5. Expected text
// that does not parse gives nullopt, which equals no value. The key must be stored, since the
// result of KindOf is unwrapped untested; ExpectPref makes sure of that first.
bool StoredEquals(const std::string& key, const std::string& expected) {
  switch (*PlayerPrefs::KindOf(key)) {
    case PrefKind::Int: return ParseNumber<int>(expected) == PlayerPrefs::GetInt(key);
    case PrefKind::Float: return ParseNumber<float>(expected) == PlayerPrefs::GetFloat(key);
    case PrefKind::String: return expected == PlayerPrefs::GetString(key);
  }
  return false;
}

ScriptStatus Fail(ScriptCall& call, std::string reason) {
  call.error = std::move(reason);
  return ScriptStatus::Failed;
}

ScriptCommand Wait() {
  return {"wait SECONDS", 1, 1,
          [](const std::vector<std::string>& a) {
            auto s = ParseNumber<float>(a[0]);
            return s && *s >= 0 ? "" : "wait expects seconds of 0 or more, not '" + a[0] + "'";
          },
          [](ScriptCall& call) {
            float seconds = *ParseNumber<float>(call.args[0]);
            // With "wait 0.5", an elapsed time of 0.49995 already counts as done.
            return call.elapsed + kTimeSlack >= seconds ? ScriptStatus::Done : ScriptStatus::Running;
          }};
}

ScriptCommand Frames() {
  return {"frames N", 1, 1,
          [](const std::vector<std::string>& a) {
            auto n = ParseNumber<int>(a[0]);
            return n && *n >= 0 ? "" : "frames expects a whole number of 0 or more, not '" + a[0] + "'";
          },
          [](ScriptCall& call) {
            return call.frame >= *ParseNumber<int>(call.args[0]) ? ScriptStatus::Done : ScriptStatus::Running;
          }};
}

// The command word is "pref", so "set" is argument 0 and the count is four: set, key, kind, value.
ScriptCommand PrefSet() {
  return {"pref set KEY int|float|string VALUE", 4, 4,
          [](const std::vector<std::string>& a) -> std::string {
            if (a[0] != "set") return "pref expects 'set', not '" + a[0] + "'";
            if (a[2] == "int") return ParseNumber<int>(a[3]) ? "" : "'" + a[3] + "' is not a 32-bit integer";
            if (a[2] == "float") return ParseNumber<float>(a[3]) ? "" : "'" + a[3] + "' is not a number";
            if (a[2] == "string") return "";
            return "pref set expects int, float or string, not '" + a[2] + "'";
          },
          [](ScriptCall& call) {
            const auto& a = call.args;
            // The check let through just these three kinds, so exactly one branch runs.
            if (a[2] == "int") PlayerPrefs::SetInt(a[1], *ParseNumber<int>(a[3]));
            if (a[2] == "float") PlayerPrefs::SetFloat(a[1], *ParseNumber<float>(a[3]));
            if (a[2] == "string") PlayerPrefs::SetString(a[1], a[3]);
            return ScriptStatus::Done;
          }};
}

ScriptCommand ExpectPref() {
  return {"expect-pref KEY VALUE", 2, 2, nullptr, [](ScriptCall& call) {
            const std::string& key = call.args[0];
            const std::string& expected = call.args[1];
            std::optional<std::string> stored = StoredText(key);
            if (!stored) return Fail(call, "expected " + key + "=" + expected + ", but " + key + " is not stored");
            if (!StoredEquals(key, expected))
              return Fail(call, "expected " + key + "=" + expected + ", found " + key + "=" + *stored);
            return ScriptStatus::Done;
          }};
}

ScriptCommand PrintPref() {
  return {"print-pref KEY", 1, 1, nullptr, [](ScriptCall& call) {
            std::optional<std::string> stored = StoredText(call.args[0]);
            if (!stored) return Fail(call, "print-pref: " + call.args[0] + " is not stored");
            call.out << call.args[0] << '=' << *stored << '\n';
            return ScriptStatus::Done;
          }};
}

ScriptCommand DumpPrefs() {
  return {"dump-prefs", 0, 0, nullptr, [](ScriptCall& call) {
            for (auto& [key, value] : PlayerPrefs::Dump()) call.out << key << '=' << value << '\n';
            return ScriptStatus::Done;
          }};
}

ScriptCommand ExpectScene() {
  return {"expect-scene NAME", 1, 1, nullptr, [](ScriptCall& call) {
            const std::string& active = SceneManager::activeSceneName();
            if (active == call.args[0]) return ScriptStatus::Done;
            return Fail(call, "expected scene '" + call.args[0] + "', the active scene is '" + active + "'");
          }};
}

ScriptCommand QuitCommand() {
  return {"quit", 0, 0, nullptr, [](ScriptCall&) {
            // This only raises a request: the main loop reads it after the frame and then returns
            // 0, unless the script failed in that frame.
            Device::Quit();
            return ScriptStatus::Done;
          }};
}

}  // namespace

const std::map<std::string, ScriptCommand, std::less<>>& CoreScriptCommands() {
  // Built on the first call and shared from then on. std::less<> allows a lookup by string_view
  // without making a string.
  static const std::map<std::string, ScriptCommand, std::less<>> commands = {
      {"wait", Wait()},
      {"frames", Frames()},
      {"pref", PrefSet()},
      {"expect-pref", ExpectPref()},
      {"print-pref", PrintPref()},
      {"dump-prefs", DumpPrefs()},
      {"expect-scene", ExpectScene()},
      {"quit", QuitCommand()},
  };
  return commands;
}

}  // namespace tf
