#include "content/ContentFile.h"

#include <fstream>
#include <sstream>

namespace tf {

std::optional<nlohmann::json> ReadContentFile(const std::filesystem::path& path, ContentErrors& errors) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.AddFileError("missing or unreadable file");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& e) {
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    std::string what = e.what();
    const size_t cut = what.find("] ");
    errors.AddFileError(cut == std::string::npos ? what : what.substr(cut + 2));
    return std::nullopt;
  }
}

}  // namespace tf
