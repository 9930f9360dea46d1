#include "content/ContentCheck.h"

#include <cstdlib>

#include "content/ContentLibrary.h"

#ifndef TRAILFIRE_DATA_DIR
#define TRAILFIRE_DATA_DIR "data"
#endif

namespace tf {

std::vector<std::string> CheckAllContent(const std::filesystem::path& dataDir) {
  return ContentLibrary::Load(dataDir).errors();
}

std::filesystem::path DefaultDataDir() {
  const char* env = std::getenv("TRAILFIRE_DATA_DIR");
  return (env && *env) ? std::filesystem::path(env) : std::filesystem::path(TRAILFIRE_DATA_DIR);
}

int RunContentCheck(std::ostream& out) {
  const std::filesystem::path dir = DefaultDataDir();
  const std::vector<std::string> errors = CheckAllContent(dir);
  for (const std::string& e : errors) out << e << "\n";
  if (errors.empty()) {
    out << "content OK: " << dir.string() << "\n";
    return 0;
  }
  out << errors.size() << " content error" << (errors.size() == 1 ? "" : "s") << " in " << dir.string() << "\n";
  return 1;
}

}  // namespace tf
