/*
 * Maps a health fraction to a bar colour with strict comparisons; fractions below 0 also come out
 * red.
 */
#include "vehicles/HealthBand.h"

namespace tf {

glm::vec4 HealthBandColour(float fraction, const glm::vec4& current) {
  if (fraction > 0.75f) return health_colours::kGreen;
  if (fraction > 0.25f && fraction < 0.75f) return health_colours::kYellow;
  if (fraction < 0.25f) return health_colours::kRed;
  return current;
}

}  // namespace tf
