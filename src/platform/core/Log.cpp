#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace tf {
namespace {
std::mutex& SinkMutex() {
  static std::mutex m;
  return m;
}
std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}
}  // namespace

void Log(std::string_view line) {
  // The ad layer logs from its own thread, so the sink is guarded.
  std::lock_guard lock(SinkMutex());
  if (Sink()) {
    Sink()(line);
    return;
  }
  std::string out(line);
  out.push_back('\n');
  std::fwrite(out.data(), 1, out.size(), stderr);
}

void SetLogSink(std::function<void(std::string_view)> sink) {
  std::lock_guard lock(SinkMutex());
  Sink() = std::move(sink);
}

}  // namespace tf
