// Lights a scene as one location: the sky, the sun's direction, colour and
// strength (0.25 at night, 0.8 elsewhere), the hemisphere ambient light and
// the distance fog. The scene calls it once for the level it plays.
#pragma once

#include "content/LocationCatalog.h"

namespace tf {

class Light;

class LocationAtmosphere {
 public:
  // sun may be null (then only the render settings change); it also becomes
  // RenderSettings::sun.
  static void Apply(const Location& location, Light* sun);
};

}  // namespace tf
