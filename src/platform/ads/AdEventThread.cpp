/*
 * Keeps posted events sorted by due time and runs them on one worker thread, which sleeps until
 * the earliest is due or a Post or the destructor wakes it.
 */
#include "platform/ads/AdEventThread.h"

namespace tf {

// Run may start at once; thread_ is declared last, so the members it uses already exist.
AdEventThread::AdEventThread() : thread_([this] { Run(); }) {}

AdEventThread::~AdEventThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void AdEventThread::Post(float delaySeconds, std::function<void()> event) {
  const auto due = Clock::now() +
                   std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(delaySeconds));
  {
    std::lock_guard lock(mutex_);
    due_.emplace(due, std::move(event));
  }
  wake_.notify_all();
}

void AdEventThread::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (due_.empty()) {
      wake_.wait(lock);
      continue;
    }
    auto next = due_.begin();
    if (Clock::now() < next->first) {
      wake_.wait_until(lock, next->first);
      continue;
    }
    std::function<void()> event = std::move(next->second);
    due_.erase(next);
    // Unlocked so that the event itself can call Post, which takes the same mutex.
    lock.unlock();
    event();
    lock.lock();
  }
}

}  // namespace tf
