// Ready-made sky materials for the game's locations: a vertical colour
// gradient, a sun disc with glow and a drifting cloud layer.
#pragma once

#include <memory>

#include "platform/render/Material.h"

namespace tf {

class SkyPresets {
 public:
  // A sky material from its parts (see Material.h for the names).
  static std::shared_ptr<Material> Create(const glm::vec4& top, const glm::vec4& horizon, const glm::vec4& ground,
                                          float sunSize, float cloudCover);
  static std::shared_ptr<Material> ClearDay();
  static std::shared_ptr<Material> Overcast();  // rain
  static std::shared_ptr<Material> Desert();
  static std::shared_ptr<Material> Snow();
  static std::shared_ptr<Material> Night();
};

}  // namespace tf
