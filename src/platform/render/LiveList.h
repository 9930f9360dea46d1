// The live (enabled, active) instances of one component type, kept by the
// components themselves in OnEnable/OnDisable, so the renderer never scans
// the whole scene for them.
#pragma once

#include <algorithm>
#include <vector>

namespace tf {

template <class T>
class LiveList {
 public:
  static void Add(T* item) {
    auto& v = items();
    if (std::find(v.begin(), v.end(), item) == v.end()) v.push_back(item);
  }
  static void Remove(T* item) {
    auto& v = items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
  }
  static std::vector<T*>& items() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace tf
