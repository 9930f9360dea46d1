// The platform log: plain diagnostic lines, no levels, no format. Game code
// writes a few progress and error lines here; nothing reads them back.
// Lines go to standard error; tests can capture them with a sink.
#pragma once

#include <functional>
#include <string_view>

namespace tf {

// Writes one line to the platform log.
void Log(std::string_view line);

// Replaces where log lines go (nullptr restores standard error). For tests.
void SetLogSink(std::function<void(std::string_view)> sink);

}  // namespace tf
