// The content check behind --check-content: loads every content file the
// scenes read and reports each broken constraint with its file and field.
#pragma once

#include <ostream>

namespace tf {

// Writes the findings to out; returns 0 when the content is good, else 1.
int CheckContent(std::ostream& out);

}  // namespace tf
