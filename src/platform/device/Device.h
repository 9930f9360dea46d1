// What the game may ask of the device it runs on: memory size, network,
// platform kind, app-store presence, opening the outside links and quitting.
// The app shell sets the values from the command line; tests set them directly.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/device/OutsideLinks.h"

namespace tf {

enum class PlatformKind { DesktopLinux, Android, DesktopOther };

class Device {
 public:
  // Receives a checked http(s) address; returns whether it could be opened.
  using UrlOpener = std::function<bool(const std::string& url)>;

  // Total system memory in MB, or the override when one is set.
  static int memoryMB();
  // nullopt returns to the system value.
  static void SetMemoryOverrideMB(std::optional<int> megabytes);

  static bool networkReachable();
  static void SetNetworkReachable(bool reachable);

  static PlatformKind platformKind();

  static bool appStorePresent();
  static void SetAppStorePresent(bool present);

  // Opens one of the configured links in the platform browser. Anything that is
  // not an http or https address is refused and logged. Returns whether it opened.
  static bool OpenURL(OutsideLink link);
  static const OutsideLinks& links();
  static void SetLinks(OutsideLinks links);
  // Replaces how addresses are opened (tests); nullptr restores xdg-open.
  static void SetUrlOpener(UrlOpener opener);

  // Asks the app loop to stop after the current frame. Safe in a signal handler.
  static void Quit();
  static bool quitRequested();
  static void ClearQuit();

  // Back to the values of a fresh desktop run.
  static void Reset();
};

}  // namespace tf
