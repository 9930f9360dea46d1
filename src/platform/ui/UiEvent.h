// A list of callbacks raised by a widget (click, value changed, end of edit).
// Listeners run in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace tf {

template <class... Args>
class UiEvent {
 public:
  void AddListener(std::function<void(Args...)> listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  void Invoke(Args... args) const {
    // A listener may add listeners; run only those present now.
    auto copy = listeners_;
    for (auto& l : copy) l(args...);
  }

 private:
  std::vector<std::function<void(Args...)>> listeners_;
};

}  // namespace tf
