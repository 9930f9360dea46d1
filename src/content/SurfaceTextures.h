// Procedural pictures of the ground, road and rock surfaces, drawn in the
// surface's own colour: grass and forest floor ("noise"), snow ("speckle"),
// sand dunes ("ripples"), dirt roads with wheel ruts ("tracks"), gravel,
// layered rock, and asphalt for paved roads. Every picture tiles. Pictures are
// kept once made, so rebuilding a level costs nothing here.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/Texture.h"

namespace tf {

class SurfaceTextures {
 public:
  // pattern: "noise", "speckle", "ripples", "tracks", "gravel", "rock" or
  // "asphalt"; anything else draws plain noise.
  static std::shared_ptr<Texture> Get(const std::string& pattern, const glm::vec3& colour);
};

}  // namespace tf
