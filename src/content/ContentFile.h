// Reads one JSON content file. A missing file or bad JSON becomes one error
// naming the file (with line and column for syntax errors) and a null result.
#pragma once

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

std::optional<nlohmann::json> ReadContentFile(const std::filesystem::path& path, ContentErrors& errors);

}  // namespace tf
