/*
 * Loads the advertising settings from a JSON file and reports the first problem as text instead of
 * throwing. Each reading step returns an error string, empty for success, and the caller stops at
 * the first one that is not. The location prefix grows on the way down, so a message reads like
 * "ads.json: android.banner: missing".
 */
#include "ads/AdSettings.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device/DataFolder.h"

namespace tf {
namespace {

using Json = nlohmann::json;

// Pairs a JSON key with the member it fills, so one loop can read either platform's ids.
struct Field {
  const char* name;
  std::string AdUnitIds::*member;
};

// Every key listed is required for both platforms. A new id needs a row here, or it stays empty
// without an error.
constexpr Field kUnitFields[] = {
    {"appId", &AdUnitIds::appId},
    {"banner", &AdUnitIds::banner},
    {"interstitial", &AdUnitIds::interstitial},
    {"adaptiveBanner1", &AdUnitIds::adaptiveBanner1},
    {"adaptiveBanner2", &AdUnitIds::adaptiveBanner2},
    {"adaptiveBanner3", &AdUnitIds::adaptiveBanner3},
    {"rewardedInterstitial", &AdUnitIds::rewardedInterstitial},
    {"appOpen", &AdUnitIds::appOpen},
    {"rectangleBanner", &AdUnitIds::rectangleBanner},
};

// Reads a required string field; returns the error or "".
std::string ReadString(const Json& object, const std::string& where, const char* name, std::string& out) {
  auto it = object.find(name);
  if (it == object.end()) return where + name + ": missing";
  if (!it->is_string()) return where + name + ": expected a string, got " + it->dump();
  out = it->get<std::string>();
  return "";
}

// Stops at the first bad field; the ones before it are already written to out.
std::string ReadUnits(const Json& root, const std::string& file, const char* platform, AdUnitIds& out) {
  const std::string where = file + ": " + platform;
  auto it = root.find(platform);
  if (it == root.end()) return where + ": missing";
  if (!it->is_object()) return where + ": expected an object";
  for (const Field& field : kUnitFields)
    if (std::string error = ReadString(*it, where + ".", field.name, out.*field.member); !error.empty()) return error;
  return "";
}

}  // namespace

const AdUnitIds& AdSettings::For(PlatformKind platform) const {
  return platform == PlatformKind::Android ? android : desktop;
}

AdSettingsResult LoadAdSettings(const std::filesystem::path& file) {
  AdSettingsResult result;
  const std::string name = file.string();
  std::ifstream in(file);
  if (!in) {
    result.error = name + ": cannot be read";
    return result;
  }
  // The false argument turns parse exceptions off: malformed text comes back as a discarded value,
  // tested next.
  Json root = Json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    result.error = name + ": not a JSON object";
    return result;
  }
  // An error here leaves settings partly filled, so callers must check ok() before using them.
  if (std::string error = ReadString(root, name + ": ", "keyword", result.settings.keyword); !error.empty())
    result.error = error;
  else if (error = ReadUnits(root, name, "android", result.settings.android); !error.empty())
    result.error = error;
  else if (error = ReadUnits(root, name, "desktop", result.settings.desktop); !error.empty())
    result.error = error;
  return result;
}

std::filesystem::path DefaultAdSettingsPath() { return DataFolder() / "ads.json"; }

}  // namespace tf
