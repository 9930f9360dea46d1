// Drives a demo truck along the valley road at a steady speed, turning to
// the road's direction, sitting on the ground and spinning its wheels.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace tf::demo {

class RoadDriver final : public Component {
 public:
  RoadDriver(float startZ, float speed, float laneOffset) : z_(startZ), speed_(speed), lane_(laneOffset) {}
  std::vector<Transform*> wheels;
  float wheelRadius = 0.55f;

  void Start() override { Place(); }
  void Update() override;

 private:
  void Place();
  float z_;
  float speed_;
  float lane_;
  float wheelAngle_ = 0;
};

}  // namespace tf::demo
