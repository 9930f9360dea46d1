/*
 * Turns the program's arguments into AppOptions in one left-to-right pass. Two tables drive it:
 * one maps options that stand alone to setters, the other maps options with a value to setters
 * that can check the text and return a reason for refusing it. The first problem ends the pass,
 * and the result then carries default options and one error line, never half of what was asked. A
 * new option needs an entry in one table and a line in the usage text.
 */
#include "platform/app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

namespace tf {
namespace {

// The upper limit for --frame-time, in seconds and itself allowed. The refusal text repeats the
// number, so the two change together.
constexpr float kLongestFrameTime = 1.0f;
// 8K: every buffer of a larger window would take gigabytes.
constexpr int kLargestWindowSide = 8192;
// Limits the product as well as the sides: 8192x4096 keeps both sides in range but has 33,554,432
// pixels, over the 33,177,600 allowed.
constexpr long long kLargestWindowPixels = 7680LL * 4320;

// The number must fill the whole text: "12px" stops at 'p', so end falls short of the text's end.
// Empty text, a leading blank or plus sign, and values too big for an int fail in from_chars
// itself.
std::optional<int> PositiveInt(std::string_view text, int largest) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0 || value > largest) return std::nullopt;
  return value;
}

std::optional<float> PositiveFloat(std::string_view text, float largest) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars reads "inf" and "nan" as numbers. NaN is neither <= 0 nor > largest, so only
  // isfinite keeps it out.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0 || value > largest)
    return std::nullopt;
  return value;
}

// Returns "" or why the value was refused.
using ValueSetter = std::function<std::string(AppOptions&, const std::string&)>;
using FlagSetter = std::function<void(AppOptions&)>;

const std::map<std::string, FlagSetter, std::less<>>& Flags() {
  static const std::map<std::string, FlagSetter, std::less<>> flags = {
      {"--headless", [](AppOptions& o) { o.headless = true; }},
      {"--offline", [](AppOptions& o) { o.offline = true; }},
      {"--app-store-present", [](AppOptions& o) { o.appStorePresent = true; }},
      {"--fullscreen", [](AppOptions& o) { o.fullscreen = true; }},
      {"--check-content", [](AppOptions& o) { o.checkContent = true; }},
      {"--help", [](AppOptions& o) { o.help = true; }},
      {"--version", [](AppOptions& o) { o.version = true; }},
  };
  return flags;
}

std::string SetWindow(AppOptions& o, const std::string& v) {
  size_t x = v.find('x');
  // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" for
  // the height, which PositiveInt refuses.
  auto w = x == std::string::npos ? std::nullopt : PositiveInt(std::string_view(v).substr(0, x), kLargestWindowSide);
  auto h = x == std::string::npos ? std::nullopt : PositiveInt(std::string_view(v).substr(x + 1), kLargestWindowSide);
  if (!w || !h || static_cast<long long>(*w) * *h > kLargestWindowPixels)
    return "expects WIDTHxHEIGHT in pixels, e.g. 1280x720, at most 8192 a side and 7680x4320 in all";
  o.windowWidth = *w;
  o.windowHeight = *h;
  return "";
}

const std::map<std::string, ValueSetter, std::less<>>& ValueOptions() {
  static const std::map<std::string, ValueSetter, std::less<>> options = {
      {"--prefs",
       [](AppOptions& o, const std::string& v) {
         o.prefsPath = v;
         return std::string();
       }},
      {"--scene",
       [](AppOptions& o, const std::string& v) {
         o.scene = v;
         return std::string();
       }},
      {"--script",
       [](AppOptions& o, const std::string& v) {
         o.script = v;
         return std::string();
       }},
      {"--analytics-log",
       [](AppOptions& o, const std::string& v) {
         o.analyticsLog = v;
         return std::string();
       }},
      {"--device-memory",
       [](AppOptions& o, const std::string& v) {
         o.deviceMemoryMB = PositiveInt(v, 1 << 24);
         return o.deviceMemoryMB ? std::string() : std::string("expects a positive whole number of MB");
       }},
      {"--frame-time",
       [](AppOptions& o, const std::string& v) {
         auto seconds = PositiveFloat(v, kLongestFrameTime);
         if (!seconds) return std::string("expects seconds greater than 0 and at most 1");
         o.frameTime = *seconds;
         return std::string();
       }},
      {"--window", SetWindow},
  };
  return options;
}

}  // namespace

ParsedCommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  ParsedCommandLine parsed;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    size_t eq = arg.find('=');
    // Without '=' eq is npos, and substr then takes the whole argument as the name.
    std::string name = arg.substr(0, eq);
    if (auto flag = Flags().find(name); flag != Flags().end()) {
      if (eq != std::string::npos) return {{}, name + " takes no value"};
      flag->second(parsed.options);
      continue;
    }
    auto option = ValueOptions().find(name);
    if (option == ValueOptions().end()) return {{}, "unknown option '" + arg + "'"};
    std::string value;
    if (eq != std::string::npos) {
      value = arg.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is the value whatever it starts with; the extra step of i keeps the loop
      // from reading it as an option.
      value = args[++i];
    } else {
      return {{}, name + " needs a value"};
    }
    // Catches "--prefs=" as well as an empty argument, so the setters get at least one character.
    if (value.empty()) return {{}, name + " needs a value"};
    // The setter's reason is framed by the name and the value: --frame-time 2 gives "--frame-time
    // expects seconds greater than 0 and at most 1, not '2'". A repeated option overwrites the
    // earlier value.
    if (std::string why = option->second(parsed.options, value); !why.empty())
      return {{}, name + " " + why + ", not '" + value + "'"};
  }
  return parsed;
}

std::string CommandLine::Usage() {
  return "usage: trailfire [--headless] [--prefs PATH] [--scene NAME|INDEX] [--script FILE]\n"
         "                 [--device-memory MB] [--offline] [--app-store-present]\n"
         "                 [--analytics-log FILE] [--window WxH] [--fullscreen]\n"
         "                 [--frame-time SECONDS] [--check-content] [--help] [--version]\n"
         "\n"
         "  --headless           no window, GL or sound; fixed frame time, as fast as possible\n"
         "  --prefs PATH         stored settings file (default $XDG_DATA_HOME/trailfire/prefs.sqlite3)\n"
         "  --scene NAME|INDEX   first scene (default 0)\n"
         "  --script FILE        run an automation script\n"
         "  --device-memory MB   report this much device memory\n"
         "  --offline            report no network\n"
         "  --app-store-present  report an app store on this device\n"
         "  --analytics-log FILE write analytics events as JSON lines\n"
         "  --window WxH         window size in pixels (default 1280x720)\n"
         "  --fullscreen         fullscreen window\n"
         "  --frame-time SECONDS frame time: fixed when headless, the shortest otherwise (default 1/60)\n"
         "  --check-content      check the content files and exit\n"
         "  --help               show this text\n"
         "  --version            show the version\n";
}

}  // namespace tf
