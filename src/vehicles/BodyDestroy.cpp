/*
 * Starts the explosion effects when enabled and destroys its own object 8 seconds later.
 */
#include "vehicles/BodyDestroy.h"

namespace tf {

void BodyDestroy::OnEnable() {
  Invoke(&BodyDestroy::Destroybody, 8.0f);
  if (destroySound) destroySound->Play();
  if (explosion) explosion->SetActive(true);
}

void BodyDestroy::Destroybody() { Destroy(&gameObject()); }

}  // namespace tf
