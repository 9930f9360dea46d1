// Road furniture that shows a driver where to go without a map, built from the
// route: light edge lines on the road, reflector posts (tall snow poles on
// snow) along both verges, chevron boards on the outside of sharp bends, a
// gantry over the start and the finish (the lap line on closed routes) and a
// tall gate at every checkpoint, seen from afar. Everything is merged into a
// few meshes per 100 m of road with the colours in the vertices, so the whole
// dressing costs a handful of draw calls and the renderer culls it by stretch.
// Purely visual: nothing here collides.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "content/LevelContent.h"
#include "content/LocationCatalog.h"

namespace tf {

class Transform;

class RoadGuidance {
 public:
  // `path`: the road's centre line, a point every `step` m from the start.
  // `gates`: distances of the checkpoint gates; `start`, `finish`: of the two
  // gantries (finish < 0: none).
  static void Build(const std::vector<glm::vec3>& path, double step, const Track& layout, const Location* location,
                    const std::vector<double>& gates, double start, double finish, Transform& parent);
};

}  // namespace tf
