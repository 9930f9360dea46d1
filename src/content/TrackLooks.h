// Gives the objects of a built track their renderers: boxes for props,
// pick-ups and volumes' water, the ground mesh from the terrain heights, and
// swept meshes for the road and fences. Kept apart from the builder so the
// physics side never includes render headers.
#pragma once

#include "content/TrackBuilder.h"

namespace tf {

class TrackLooks {
 public:
  static void Dress(const BuiltTrack& track);
};

}  // namespace tf
