// The trailfire command line: what a run was asked to do, and the parser that
// turns arguments into it. A parse either yields options or one error line;
// the caller prints the usage with it and exits with status 2.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tf {

struct AppOptions {
  bool headless = false;
  std::optional<std::filesystem::path> prefsPath;
  std::optional<std::string> scene;  // a name or an index, resolved against the build list
  std::optional<std::filesystem::path> script;
  std::optional<int> deviceMemoryMB;
  bool offline = false;
  bool appStorePresent = false;
  std::optional<std::filesystem::path> analyticsLog;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  float frameTime = 1.0f / 60.0f;  // fixed in headless runs, the shortest frame otherwise
  bool checkContent = false;
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  AppOptions options;
  std::string error;  // empty when the arguments were good

  bool ok() const { return error.empty(); }
};

class CommandLine {
 public:
  // args excludes the program name. Both "--opt VALUE" and "--opt=VALUE" work.
  static ParsedCommandLine Parse(const std::vector<std::string>& args);
  static std::string Usage();
};

}  // namespace tf
