// The live (enabled, active) instances of one component type, kept by the
// components themselves in OnEnable/OnDisable, so the renderer never scans
// the whole scene for them. Adding and removing are constant time; a list
// whose order matters (draw order) pays a shift on removal instead.
#pragma once

#include <unordered_map>
#include <vector>

namespace tf {

template <class T, bool KeepOrder = true>
class LiveList {
 public:
  static void Add(T* item) {
    State& s = state();
    if (!s.slots.emplace(item, s.items.size()).second) return;
    s.items.push_back(item);
  }
  static void Remove(T* item) {
    State& s = state();
    auto found = s.slots.find(item);
    if (found == s.slots.end()) return;
    size_t slot = found->second;
    s.slots.erase(found);
    if constexpr (KeepOrder) {
      s.items.erase(s.items.begin() + static_cast<std::ptrdiff_t>(slot));
      for (size_t i = slot; i < s.items.size(); ++i) s.slots[s.items[i]] = i;
    } else {
      T* last = s.items.back();
      s.items[slot] = last;
      s.items.pop_back();
      if (last != item) s.slots[last] = slot;
    }
  }
  static const std::vector<T*>& items() { return state().items; }

 private:
  struct State {
    std::vector<T*> items;
    std::unordered_map<T*, size_t> slots;
  };
  static State& state() {
    static State s;
    return s;
  }
};

}  // namespace tf
