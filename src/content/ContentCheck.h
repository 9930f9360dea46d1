// The content check behind `trailfire --check-content`: loads every content
// file and returns one line per problem, empty when all content is good.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace tf {

std::vector<std::string> CheckAllContent(const std::filesystem::path& dataDir);

// The data folder, as DataFolder() finds it.
std::filesystem::path DefaultDataDir();

// Checks DefaultDataDir(), prints each problem (or one summary line) on out and
// returns the exit status: 0 when the content is good, 1 otherwise.
int RunContentCheck(std::ostream& out);

}  // namespace tf
