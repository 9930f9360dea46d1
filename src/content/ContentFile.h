// Reads one JSON content file. A missing, oversized or special file, or bad
// JSON (a syntax error, a number beyond the range of a double, nesting too
// deep) becomes one error naming the file, the field being read and the line
// and column, and a null result. Nothing here throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

// Far above any real content file (the largest is about 12 KB), far below what hurts.
inline constexpr std::uintmax_t kMaxContentFileBytes = 1 << 20;

std::optional<nlohmann::json> ReadContentFile(const std::filesystem::path& path, ContentErrors& errors);
// The same for text already in memory (fuzzing, tests).
std::optional<nlohmann::json> ParseContentText(const std::string& text, ContentErrors& errors);

}  // namespace tf
