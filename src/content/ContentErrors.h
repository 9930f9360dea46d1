// Collects content errors as "file: field.path: message" lines, so a whole
// check run can report every problem at once instead of stopping at the first.
#pragma once

#include <string>
#include <vector>

namespace tf {

class ContentErrors {
 public:
  // file is how the file is named in every message, e.g. "data/levels/level_03.json".
  ContentErrors(std::vector<std::string>& sink, std::string file);

  void Add(const std::string& path, const std::string& message);
  // A problem of the file as a whole (missing, unreadable, not JSON).
  void AddFileError(const std::string& message);

  const std::string& file() const { return file_; }
  // Errors added through this object so far.
  int count() const { return count_; }

 private:
  std::vector<std::string>& sink_;
  std::string file_;
  int count_ = 0;
};

}  // namespace tf
