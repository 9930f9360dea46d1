/*
 * Collects actions under a mutex and runs them in batches on the caller's thread.
 */
#include "platform/ads/MainLoopQueue.h"

namespace tf {

void MainLoopQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

void MainLoopQueue::RunPending() {
  std::vector<std::function<void()>> running;
  {
    std::lock_guard lock(mutex_);
    // Swapping lets actions run unlocked, so they may post again without deadlock.
    running.swap(pending_);
  }
  for (auto& action : running) action();
}

size_t MainLoopQueue::pendingCount() const {
  std::lock_guard lock(mutex_);
  return pending_.size();
}

}  // namespace tf
