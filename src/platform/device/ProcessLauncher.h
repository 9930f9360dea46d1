// Starts a program found on PATH with an argument vector, never through a
// shell, so an address with shell characters stays one plain argument. The
// child runs detached; a background thread reaps it.
#pragma once

#include <string>
#include <vector>

namespace tf {

class ProcessLauncher {
 public:
  // argv[0] is the program. Returns false (and logs why) when it cannot start.
  static bool Launch(const std::vector<std::string>& argv);
};

}  // namespace tf
