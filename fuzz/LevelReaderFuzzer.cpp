// Any bytes as a level file: reading never throws, crashes or hangs, and a
// level it accepts writes back to JSON.
#include "FuzzedContent.h"
#include "content/LevelJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > tf::kMaxContentFileBytes) return -1;
  tf::fuzz::FuzzedContent file(data, size);
  if (!file.json) return 0;
  const tf::LevelContent level = tf::ReadLevel(*file.json, file.errors);
  if (file.errors.count() == 0) (void)tf::WriteLevel(level).dump();
  return 0;
}
