/*
 * Writes one status line to the given stream and returns 0.
 */
#include "scenes/ContentCheck.h"

namespace tf {

int CheckContent(std::ostream& out) {
  out << "content: nothing to check yet\n";
  return 0;
}

}  // namespace tf
