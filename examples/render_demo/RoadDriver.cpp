/*
 * Advances a single position along z and derives the truck's place, heading and pitch from the
 * road curve and terrain there, so steering errors cannot build up.
 */
#include "RoadDriver.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "DemoTerrain.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tf::demo {

void RoadDriver::Update() {
  z_ += speed_ * Time::deltaTime();
  // Subtracting keeps the overshoot: 200.5 becomes -199.5.
  if (z_ > 200.0f) z_ -= 400.0f;
  wheelAngle_ += glm::degrees(speed_ * Time::deltaTime() / wheelRadius);
  Place();
}

// Height is the mean of two samples 5 units apart in z, which softens small bumps.
void RoadDriver::Place() {
  glm::vec3 here(DemoTerrain::RoadX(z_) + lane_, 0, z_);
  glm::vec3 ahead(DemoTerrain::RoadX(z_ + 2.5f) + lane_, 0, z_ + 2.5f);
  glm::vec3 behind(DemoTerrain::RoadX(z_ - 2.5f) + lane_, 0, z_ - 2.5f);
  ahead.y = DemoTerrain::Height(ahead.x, ahead.z);
  behind.y = DemoTerrain::Height(behind.x, behind.z);
  here.y = (ahead.y + behind.y) * 0.5f;
  transform().SetPosition(here);
  transform().LookAt(here + (ahead - behind));
  for (Transform* w : wheels) w->SetLocalEulerAngles({wheelAngle_, 0, 0});
}

}  // namespace tf::demo
