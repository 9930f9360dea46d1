/*
 * Loads the content library on the first call and gives every caller the same read-only instance.
 */
#include "scenes/SharedContent.h"

#include <string>

#include "content/ContentCheck.h"
#include "platform/core/Log.h"

namespace tf {

const ContentLibrary& GameContent() {
  static const ContentLibrary content = [] {
    ContentLibrary loaded = ContentLibrary::Load(DefaultDataDir());
    for (const std::string& error : loaded.errors()) Log(error);
    return loaded;
  }();
  return content;
}

}  // namespace tf
