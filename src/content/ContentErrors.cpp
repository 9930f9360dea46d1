/*
 * Formats each problem and appends it to the caller's list, which is held by reference and must
 * outlive this object; count_ covers this object's lines alone.
 */
#include "content/ContentErrors.h"

#include <utility>

namespace tf {

ContentErrors::ContentErrors(std::vector<std::string>& sink, std::string file) : sink_(sink), file_(std::move(file)) {}

void ContentErrors::Add(const std::string& path, const std::string& message) {
  sink_.push_back(file_ + ": " + (path.empty() ? std::string("(top level)") : path) + ": " + message);
  ++count_;
}

void ContentErrors::AddFileError(const std::string& message) {
  sink_.push_back(file_ + ": " + message);
  ++count_;
}

}  // namespace tf
