// A truck's race-position record, on every truck. It counts the position
// markers the truck passes; the level manager's ranking (CarRanking) turns
// the counts into ranks after every frame. A passed marker hides itself
// until the truck's controller shows its set again at the lap line or a
// reload volume, so each marker counts once per lap.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/TextMesh.h"

namespace tf {

class CarPositioning final : public Component {
 public:
  int position = 0;               // rank 1, 2, 3, or 4 for fourth and behind; written by the ranking
  int place = 0;                  // the real rank (5, 6, ...), as the player is shown it
  Ref<TextMesh> postionText;      // the floating rank label above the truck
  int CarPos = 0;                 // position markers passed
  bool hidepositiontext = false;  // set once a marker was passed

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tf
