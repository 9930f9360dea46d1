/*
 * Assembles a truck object in a fixed order: body, collision box, controller, wheels, then the
 * tuning. Configure comes last and finds the body and wheels already attached, so it adds no
 * second set.
 */
#include "platform/vehicle/TruckBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleWheels.h"

namespace tf {
namespace {

struct Corner {
  const char* name;
  bool front, left;
};
constexpr Corner kCorners[] = {{"WheelFL", true, true},
                               {"WheelFR", true, false},
                               {"WheelRL", false, true},
                               {"WheelRR", false, false}};

}  // namespace

GameObject* BuildTruck(const VehicleTuning& tuning, const std::string& name) {
  GameObject* truck = GameObject::Create(name);
  auto* body = truck->AddComponent<Rigidbody>();
  body->SetDrag(0.01f);
  body->SetAngularDrag(0.5f);
  auto* box = truck->AddComponent<BoxCollider>();
  box->SetSize(tuning.bodySize);
  // A bottom at 0.5 and a height of 1.2 put the centre at 1.1.
  box->SetCenter({0, tuning.bodyBottom + tuning.bodySize.y * 0.5f, 0});
  // The controller goes first so that its commands reach the wheels in the same step.
  auto* controller = truck->AddComponent<VehicleController>();
  // The controller's Awake may already have added the wheels.
  auto* wheels = truck->GetComponent<VehicleWheels>();
  if (!wheels) wheels = truck->AddComponent<VehicleWheels>();  // inside a template build Awake waits
  for (const Corner& c : kCorners) {
    // Left is -X and front is +Z: a 1.8 m track puts the wheels at x = -0.9 and 0.9.
    glm::vec3 mount(c.left ? -tuning.trackWidth * 0.5f : tuning.trackWidth * 0.5f, tuning.mountHeight,
                    c.front ? tuning.wheelbase * 0.5f : -tuning.wheelbase * 0.5f);
    GameObject* visual = GameObject::Create(c.name, &truck->transform());
    visual->transform().SetLocalPosition(mount);
    wheels->AddWheel({mount, c.front, c.left, visual});
  }
  // A tuning that fails validation is only logged, and the truck is still returned.
  controller->Configure(tuning);
  return truck;
}

}  // namespace tf
