// The analytics sink that every game event passes through. It calls no
// outside service and never fails towards its caller. For testing and tuning
// it can append each event as one JSON line, {"event": NAME, "time": SECONDS}
// with the run's unscaled time, to a file (--analytics-log FILE).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tf {

class CustomAnalytics {
 public:
  static void eventMessage(std::string_view eventName);

  // Appends events to `file` from now on (created if absent). Returns "" or an
  // error line naming the file; on error events are not written.
  static std::string OpenEventLog(const std::filesystem::path& file);
  static void CloseEventLog();
};

}  // namespace tf
