/*
 * Repeats the sweep every frame and overwrites the stored result, so the fields describe the
 * latest frame only; after a miss the object is null and the distance equals maxDistance.
 */
#include "presentation/SpherecastTest.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace tf {

void SpherecastTest::Update() {
  origin = transform().position();
  direction = transform().forward();
  RaycastHit hit;
  if (Physics::SphereCast(origin, sphereRadius, direction, hit, maxDistance, layerMask)) {
    Log("hitting");
    CurrentHitObject = hit.collider ? &hit.collider->gameObject() : nullptr;
    currentHitDistance = hit.distance;
    return;
  }
  CurrentHitObject = nullptr;
  currentHitDistance = maxDistance;
}

}  // namespace tf
