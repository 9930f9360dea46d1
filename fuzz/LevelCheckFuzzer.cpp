// Any bytes as a level or stunt-course file, read and then checked as level
// n (n from the input's length, so every group's rules are reached): the
// checks stay total and near-linear on whatever the reader lets through.
#include "FuzzedContent.h"
#include "content/LevelCheck.h"
#include "content/LevelJson.h"
#include "content/LevelKind.h"
#include "content/StuntLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > tf::kMaxContentFileBytes) return -1;
  tf::fuzz::FuzzedContent file(data, size);
  if (!file.json) return 0;
  if (file.json->is_object() && file.json->contains("course")) {
    tf::CheckStuntLevel(tf::ReadStuntLevel(*file.json, file.errors), file.errors);
    return 0;
  }
  const tf::LevelContent level = tf::ReadLevel(*file.json, file.errors);
  tf::CheckLevel(level, static_cast<int>(size % tf::kLevelCount), tf::LevelLimits{5, 6}, file.errors);
  return 0;
}
