/*
 * Lets a set insertion, which succeeds only for a new object, decide whether its tag is counted.
 */
#include "VolumeCounter.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace tf::testing {

void VolumeCounter::OnTriggerEnter(Collider& other) {
  if (seen_.insert(&other.gameObject()).second) ++(*counts_)[other.gameObject().tag()];
}

}  // namespace tf::testing
