/*
 * Start swaps a clone of the mud material into the body mesh and notes its colour as the bare
 * paint. Update then averages the dust colour of the grounded wheels, grows the cover and writes
 * the blended colour back to that clone. If Start finds no wheels or no mud material, mud_ stays
 * null and Update does nothing.
 */
#include "vehicles/BodyMud.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/VehicleWheels.h"
#include "vehicles/TruckModelKit.h"
#include "vehicles/WheelDust.h"

namespace tf {

void BodyMud::Start() {
  wheels_ = GetComponent<VehicleWheels>();
  Transform* body = transform().Find("Body");
  auto* renderer = body ? body->gameObject().GetComponent<MeshRenderer>() : nullptr;
  if (!wheels_ || !renderer || renderer->sharedMaterials().size() <= kMud || !renderer->sharedMaterials()[kMud]) return;
  std::vector<std::shared_ptr<Material>> materials = renderer->sharedMaterials();
  mud_ = materials[kMud]->Clone();
  materials[kMud] = mud_;
  renderer->SetSharedMaterials(std::move(materials));
  paint_ = grime_ = glm::vec3(mud_->color());
}

void BodyMud::Update() {
  if (!mud_ || !wheels_) return;
  float thrown = 0;
  glm::vec3 colour(0.0f);
  for (int i = 0; i < wheels_->wheelCount(); ++i) {
    if (!wheels_->state(i).grounded) continue;
    float dust = wheels_->dustIntensity(i);
    thrown += dust;
    colour += dust * DustColour(wheels_->state(i).surface);
  }
  if (thrown <= 0) return;
  float dt = Time::deltaTime();
  // New grime covers the old in its own colour as it builds up.
  float share = thrown / static_cast<float>(wheels_->wheelCount());
  // With two of four wheels throwing 1 each, share is 0.5, so full cover takes 40 seconds at 0.05
  // per second.
  float added = perSecond * share * dt;
  // The new colour weighs in by its part of the total: at cover 0 it replaces the paint colour
  // outright, at cover 0.49 an added 0.01 counts for 2 percent.
  grime_ = glm::mix(grime_, colour / thrown, glm::clamp(added / (cover_ + added), 0.0f, 1.0f));
  cover_ = glm::min(1.0f, cover_ + added);
  mud_->SetColor(glm::vec4(glm::mix(paint_, grime_, cover_ * strongest), 1));
}

}  // namespace tf
