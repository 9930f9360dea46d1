// Any bytes as a level file: reading never throws, crashes or hangs, and a
// level it accepts writes back to JSON.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentFile.h"
#include "content/LevelJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > tf::kMaxContentFileBytes) return -1;
  std::vector<std::string> sink;
  tf::ContentErrors errors(sink, "fuzz.json");
  const std::optional<nlohmann::json> json = tf::ParseContentText(std::string(reinterpret_cast<const char*>(data),
                                                                              size),
                                                                  errors);
  if (!json) return 0;
  const tf::LevelContent level = tf::ReadLevel(*json, errors);
  if (errors.count() == 0) (void)tf::WriteLevel(level).dump();
  return 0;
}
