// Actions handed from any thread to the game's main loop. Whatever is posted
// during one frame runs at the start of the next, in posting order; actions
// posted while the queue runs wait for the frame after.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tf {

class MainLoopQueue {
 public:
  // Safe from any thread.
  void Post(std::function<void()> action);
  // Main loop only: runs and removes what was posted before this call.
  void RunPending();
  size_t pendingCount() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace tf
