// The desktop SDK's own thread: runs posted events after a delay of real
// time, one at a time, in due order. Stopping drops what is still waiting.
#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace tf {

class AdEventThread {
 public:
  AdEventThread();
  ~AdEventThread();
  AdEventThread(const AdEventThread&) = delete;
  AdEventThread& operator=(const AdEventThread&) = delete;

  // Runs `event` on this thread after `delaySeconds`. Any thread.
  void Post(float delaySeconds, std::function<void()> event);
  bool onThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  using Clock = std::chrono::steady_clock;
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<Clock::time_point, std::function<void()>> due_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tf
