// The procedural low-poly looks of the game's trucks, one body style each
// ("pickup", "van", "hauler", "monster", "buggy"): frame, body and cab,
// glass, fender flares, bull bar, roof lights, lamps, spare tyre and big
// knobby tyres on trim-coloured rims. ShapeTruck sets the geometry a style
// needs on a tuning (size, wheelbase, wheel size, ride height) before the
// truck is built; AddTruckModel dresses a truck built by BuildTruck: one
// body renderer with a sub-mesh per material, a tyre renderer under each
// wheel object ("Wheel..."), so the tyres spin and steer. Unknown styles draw as pickups.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/vehicle/VehicleTuning.h"

namespace tf {

class GameObject;
class Material;
class Mesh;

struct TruckPaint {
  std::shared_ptr<Material> body;  // the line-up slot's body material
  std::shared_ptr<Material> tyre;  // the slot's tyre material ("_DecalTex" mud)
  glm::vec3 trim{0.2f};            // flares, grille, rims, seats
};

// Sets the style's dimensions on `tuning`, springs that sag a third of the
// travel under the truck's mass and gearing for the style's tyre size.
void ShapeTruck(const std::string& style, VehicleTuning& tuning);
// Adds the (visual) rear tandem axle of a six-wheeler to a truck built by BuildTruck.
void AddTandemAxle(GameObject& truck, const VehicleTuning& tuning);
// variant 0 or 1 picks between two dressings of the style, so trucks of one style differ.
void AddTruckModel(GameObject& truck, const std::string& style, int variant, const VehicleTuning& tuning,
                   const TruckPaint& paint);

// A chamfered armour plate (or cage bar) of `size`; a plate thin along x or
// z carries a row of bolt heads along both long edges of its faces.
std::shared_ptr<Mesh> ArmourMesh(const glm::vec3& size);

}  // namespace tf
