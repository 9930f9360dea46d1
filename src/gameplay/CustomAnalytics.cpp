/*
 * Appends named events as JSON lines to an optional log file. Opening and closing set and clear
 * one shared stream, and eventMessage writes only while it is set.
 */
#include "gameplay/CustomAnalytics.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace tf {
namespace {

// A null pointer means logging is off, which is also the state before the first OpenEventLog.
std::unique_ptr<std::ofstream>& EventLog() {
  static std::unique_ptr<std::ofstream> log;
  return log;
}

void WriteEvent(std::string_view eventName) {
  auto& log = EventLog();
  if (!log) return;
  const double time = Engine::Exists() ? Time::unscaledTimeAsDouble() : 0.0;
  nlohmann::json line = {{"event", eventName}, {"time", time}};
  *log << line.dump() << '\n' << std::flush;
}

}  // namespace

void CustomAnalytics::eventMessage(std::string_view eventName) {
  try {
    WriteEvent(eventName);
  } catch (const std::exception& e) {
    Log(std::string("Analytics: Error in Analytics: ") + e.what());
  } catch (...) {
    Log("Analytics: Error in Analytics: unknown error");
  }
}

std::string CustomAnalytics::OpenEventLog(const std::filesystem::path& file) {
  auto log = std::make_unique<std::ofstream>(file, std::ios::app);
  if (!*log) {
    // A failed open also drops any log that was open before.
    EventLog().reset();
    return "Analytics: cannot open the event log " + file.string() + ": " + std::strerror(errno);
  }
  // Switched on only after the open has succeeded: a failed open returns text, while a later write
  // failure throws and is caught in eventMessage.
  log->exceptions(std::ios::failbit | std::ios::badbit);
  EventLog() = std::move(log);
  return "";
}

void CustomAnalytics::CloseEventLog() { EventLog().reset(); }

}  // namespace tf
