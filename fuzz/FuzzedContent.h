// What the content harnesses share: the fuzzer's bytes read as a content file
// named "fuzz.json", with the errors collected.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/ContentFile.h"

namespace tf::fuzz {

struct FuzzedContent {
  std::vector<std::string> lines;
  ContentErrors errors{lines, "fuzz.json"};
  std::optional<nlohmann::json> json;

  FuzzedContent(const std::uint8_t* data, std::size_t size)
      : json(ParseContentText(std::string(reinterpret_cast<const char*>(data), size), errors)) {}
};

}  // namespace tf::fuzz
