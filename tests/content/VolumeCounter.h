// Counts the track volumes a truck drives through, by tag, each volume once
// (the truck's wheels and body each report their own entry).
#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/core/Component.h"

namespace tf::testing {

class VolumeCounter : public Component {
 public:
  explicit VolumeCounter(std::map<std::string, int>* counts) : counts_(counts) {}
  void OnTriggerEnter(Collider& other) override;

 private:
  std::map<std::string, int>* counts_;
  std::set<const GameObject*> seen_;
};

}  // namespace tf::testing
