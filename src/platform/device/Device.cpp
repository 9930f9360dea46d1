/*
 * Answers questions about the machine from one shared state of settings, plus a memory size read
 * from the system. OpenURL resolves a link to its configured address, checks its form, then hands
 * it to the installed opener or to xdg-open. The quit flag is kept apart from the other settings.
 */
#include "platform/device/Device.h"

#include <unistd.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/device/ProcessLauncher.h"

namespace tf {
namespace {

struct DeviceState {
  std::optional<int> memoryOverrideMB;
  bool networkReachable = true;
  bool appStorePresent = false;
  OutsideLinks links;
  Device::UrlOpener opener;
};

// Built on first use, so it is ready even when called during static initialization elsewhere.
DeviceState& State() {
  static DeviceState state;
  return state;
}

// An atomic outside State(), so that Quit can run in a signal handler without touching the lazily
// built state.
std::atomic<bool> g_quit{false};

std::optional<int> MemTotalFromProc() {
  std::ifstream meminfo("/proc/meminfo");
  std::string line;
  while (std::getline(meminfo, line)) {
    std::istringstream fields(line);
    std::string label;
    long long kilobytes = 0;
    // The value is in kilobytes: 16384000 gives 16000 MB. Lines that do not parse as a label and a
    // number are skipped.
    if (fields >> label >> kilobytes && label == "MemTotal:") return static_cast<int>(kilobytes / 1024);
  }
  return std::nullopt;
}

int MemTotalFromSysconf() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, as the byte count can exceed a 32-bit long: 4194304 pages of 4096
  // bytes are 16384 MB.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Only text is lowered, so prefix must already be lower case.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

// An http(s) address with a host and no blanks or control characters.
bool IsWebAddress(const std::string& url) {
  size_t rest = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
  if (rest == 0 || rest == url.size() || url[rest] == '/') return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

bool OpenWithXdgOpen(const std::string& url) { return ProcessLauncher::Launch({"xdg-open", url}); }

}  // namespace

int Device::memoryMB() {
  if (State().memoryOverrideMB) return *State().memoryOverrideMB;
  // Read once per process; the override is tested before it and can change at any time.
  static const int systemMB = MemTotalFromProc().value_or(MemTotalFromSysconf());
  return systemMB;
}

void Device::SetMemoryOverrideMB(std::optional<int> megabytes) { State().memoryOverrideMB = megabytes; }

bool Device::networkReachable() { return State().networkReachable; }
void Device::SetNetworkReachable(bool reachable) { State().networkReachable = reachable; }

// Android is tested first because its toolchain defines __linux__ too.
PlatformKind Device::platformKind() {
#if defined(__ANDROID__)
  return PlatformKind::Android;
#elif defined(__linux__)
  return PlatformKind::DesktopLinux;
#else
  return PlatformKind::DesktopOther;
#endif
}

bool Device::appStorePresent() { return State().appStorePresent; }
void Device::SetAppStorePresent(bool present) { State().appStorePresent = present; }

bool Device::OpenURL(OutsideLink link) {
  const std::string& url = State().links.AddressOf(link);
  if (!IsWebAddress(url)) {
    Log("Refusing to open '" + url + "': only the configured http or https links may be opened");
    return false;
  }
  const UrlOpener& opener = State().opener;
  bool opened = opener ? opener(url) : OpenWithXdgOpen(url);
  if (!opened) Log("Could not open " + url);
  return opened;
}

const OutsideLinks& Device::links() { return State().links; }
void Device::SetLinks(OutsideLinks links) { State().links = std::move(links); }
void Device::SetUrlOpener(UrlOpener opener) { State().opener = std::move(opener); }

void Device::Quit() { g_quit.store(true); }
bool Device::quitRequested() { return g_quit.load(); }
void Device::ClearQuit() { g_quit.store(false); }

void Device::Reset() {
  // Replacing the state does not touch g_quit, which needs its own clearing.
  State() = DeviceState{};
  ClearQuit();
}

}  // namespace tf
