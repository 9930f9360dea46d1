// Gives the objects of a built track their renderers: boxes for props,
// pick-ups and volumes' water, the ground mesh from the terrain heights, and
// swept meshes for the road and fences. With a location it also dresses the
// level as that location: textured ground, road and mountain materials, the
// vegetation and rocks beside the road, the distant mountains and, where it
// rains, puddles on the road. Kept apart from the builder so the physics side
// never includes render headers.
#pragma once

#include "content/TrackBuilder.h"

namespace tf {

class TrackLooks {
 public:
  // location may be null: plain colours, no scenery.
  static void Dress(const BuiltTrack& track, const Location* location, const Track& layout);
};

}  // namespace tf
