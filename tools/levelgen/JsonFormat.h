// Writes content JSON the way people read it: objects indented, and arrays of
// numbers or of flat objects kept on one line per entry, so a level file stays
// short enough to review in a diff.
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace tf::levelgen {

std::string FormatJson(const nlohmann::ordered_json& value);
// Returns false when the file cannot be written.
bool WriteJsonFile(const std::filesystem::path& path, const nlohmann::ordered_json& value);

}  // namespace tf::levelgen
