// Any bytes as a level or stunt-course file, read and then checked as level
// n (n from the input's length, so every group's rules are reached): the
// checks stay total and near-linear on whatever the reader lets through.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentFile.h"
#include "content/LevelCheck.h"
#include "content/LevelJson.h"
#include "content/LevelKind.h"
#include "content/StuntLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > tf::kMaxContentFileBytes) return -1;
  std::vector<std::string> sink;
  tf::ContentErrors errors(sink, "fuzz.json");
  const std::optional<nlohmann::json> json = tf::ParseContentText(std::string(reinterpret_cast<const char*>(data),
                                                                              size),
                                                                  errors);
  if (!json) return 0;
  if (json->is_object() && json->contains("course")) {
    tf::CheckStuntLevel(tf::ReadStuntLevel(*json, errors), errors);
    return 0;
  }
  const tf::LevelContent level = tf::ReadLevel(*json, errors);
  tf::CheckLevel(level, static_cast<int>(size % tf::kLevelCount), tf::LevelLimits{5, 6}, errors);
  return 0;
}
