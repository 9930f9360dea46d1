// Grime on a truck's lower body as it drives: the sills and lower panels
// (the body mesh's mud sub-mesh) take on the colour of what the wheels throw
// up (dirt, mud, sand, snow), faster the more they dig and slide, and never
// quite hide the paint. Put it on a truck's root beside VehicleWheels; the
// body gets its own copy of the mud material on the first frame, so the
// line-up's shared paint stays clean. Without wheels (the garage) it does nothing.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class Material;
class VehicleWheels;

class BodyMud final : public Component {
 public:
  float perSecond = 0.05f;  // of full cover while every wheel throws the most dust
  float strongest = 0.8f;   // of the grime colour over the paint at full cover

  void Start() override;
  void Update() override;
  float cover() const { return cover_; }

 private:
  Ref<VehicleWheels> wheels_;
  std::shared_ptr<Material> mud_;
  glm::vec3 paint_{0.0f};
  glm::vec3 grime_{0.0f};
  float cover_ = 0;
};

}  // namespace tf
