// Small helpers shared by the content tests: reading a fixture, and checking
// one level or catalog JSON the way the content check does.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tf::testing {

nlohmann::json LoadFixture(const std::string& name);

// Errors of a level JSON checked as level n, named "data/levels/level_NN.json".
std::vector<std::string> CheckLevelJson(const nlohmann::json& level, int levelNumber);

// True when some error starts with prefix (file and field) and contains fragment.
bool HasError(const std::vector<std::string>& errors, const std::string& prefix, const std::string& fragment);

std::string Joined(const std::vector<std::string>& lines);

}  // namespace tf::testing
