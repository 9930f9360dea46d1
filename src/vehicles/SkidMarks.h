// Dark tyre marks left on the ground where a wheel slides: each wheel lays a
// strip of quads while its skid value is high, faded by how hard it slid.
// The marks live in one world-space mesh (the oldest quads give way to new
// ones) that goes with the truck. Nothing is laid when VehicleSettings
// turns skid marks off on small devices.
#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GameObject;
class Mesh;
class VehicleWheels;

class SkidMarks final : public Component {
 public:
  static constexpr int kMaxQuads = 600;
  float minSkid = 0.3f;      // skid value where a mark starts
  float markWidth = 0.35f;   // m
  float minSegment = 0.25f;  // m of travel between quads

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

  int quadCount() const { return quads_; }

 private:
  struct Strip {
    bool active = false;
    glm::vec3 left{0.0f}, right{0.0f};
    float alpha = 0;
  };

  void Lay(Strip& strip, const glm::vec3& point, const glm::vec3& normal, float alpha);
  void AddQuad(const Strip& from, const glm::vec3& left, const glm::vec3& right, float alpha);

  Ref<VehicleWheels> wheels_;
  Ref<GameObject> marks_;
  std::shared_ptr<Mesh> mesh_;
  std::vector<Strip> strips_;
  int next_ = 0;
  int quads_ = 0;
  bool dirty_ = false;
};

}  // namespace tf
