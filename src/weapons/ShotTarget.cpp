/*
 * Keeps the list that the weapons' sweep walks. Enabling adds a component and disabling takes its
 * pointer out again.
 */
#include "weapons/ShotTarget.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"

namespace tf {
namespace {

// Built on first use, so it exists before the first target registers.
std::vector<ShotTarget*>& Targets() {
  static std::vector<ShotTarget*> targets;
  return targets;
}

}  // namespace

void ShotTarget::OnEnable() { Targets().push_back(this); }

void ShotTarget::OnDisable() { std::erase(Targets(), this); }

BoxCollider* ShotTarget::box() const { return GetComponent<BoxCollider>(); }

const std::vector<ShotTarget*>& ShotTarget::all() { return Targets(); }

}  // namespace tf
