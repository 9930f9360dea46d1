/*
 * Only volumes tagged as position markers change the record, and the rank label is switched on
 * along with the count.
 */
#include "tracking/CarPositioning.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "tracking/TrackTags.h"

namespace tf {

void CarPositioning::OnTriggerEnter(Collider& other) {
  if (!other.CompareTag(track_tags::kPositionSystem)) return;
  CarPos += 1;
  if (postionText) postionText->gameObject().SetActive(true);
  other.gameObject().SetActive(false);
  hidepositiontext = true;
}

}  // namespace tf
