/*
 * Runs a full library load just for its error list, which is copied out before the temporary
 * library is destroyed, and turns that list into printed lines and an exit status with a singular
 * or plural summary.
 */
#include "content/ContentCheck.h"

#include "content/ContentLibrary.h"
#include "platform/device/DataFolder.h"

namespace tf {

std::vector<std::string> CheckAllContent(const std::filesystem::path& dataDir) {
  return ContentLibrary::Load(dataDir).errors();
}

std::filesystem::path DefaultDataDir() { return DataFolder(); }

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
