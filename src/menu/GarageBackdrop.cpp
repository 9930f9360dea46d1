/*
 * Builds the menu's room from generated meshes and textures, with every object placed below the
 * root it is given. The room and its lights come first, then the beacons, the turntable and the
 * camera. Part makes each visible piece; the lights and the camera are bare objects with one
 * component. Ambient light, fog and sun go into the global RenderSettings, so building the garage
 * replaces what the scene before had set there. Only the turntable and the camera are handed back.
 */
#include "menu/GarageBackdrop.h"

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "menu/RampRotation.h"
#include "menu/Rotate.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextureGenerator.h"

namespace tf {
namespace {

constexpr float kBeaconDegreesPerSecond = 140;

// The base colour multiplies the texture in the usual way, so textured surfaces pass white to keep
// the texture's own colours.
std::shared_ptr<Material> Lit(const std::string& name, glm::vec4 colour, float gloss = 0.2f) {
  auto material = std::make_shared<Material>(name);
  material->SetColor(colour);
  material->SetFloat("_Glossiness", gloss);
  return material;
}

// Unlit, so lamps, beacons and the ring keep their full colour whatever the key light does.
std::shared_ptr<Material> Glowing(const std::string& name, glm::vec4 colour) {
  auto material = std::make_shared<Material>(name, ShaderKind::Unlit);
  material->SetColor(colour);
  return material;
}

// Position and angles are relative to the parent. The mesh and the material are shared pointers,
// so one material can serve several parts, as the wall and lamp materials do.
GameObject* Part(const std::string& name, GameObject& parent, std::shared_ptr<Mesh> mesh,
                 std::shared_ptr<Material> material, glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  object->transform().SetLocalPosition(position);
  object->transform().SetLocalEulerAngles(euler);
  object->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  return object;
}

void BuildRoom(GameObject& root) {
  auto floor = Lit("GarageFloor", glm::vec4(1.0f), 0.35f);
  floor->SetMainTexture(TextureGenerator::Checker(128, {0.20f, 0.21f, 0.23f, 1}, {0.26f, 0.27f, 0.29f, 1}, 2));
  floor->SetTextureScale("_MainTex", glm::vec2(12.0f));
  Part("GarageFloor", root, MeshBuilder::Plane({40.0f, 40.0f}, 4, 4), floor, {0, 0, 0});

  auto wall = Lit("GarageWall", glm::vec4(1.0f), 0.1f);
  wall->SetMainTexture(TextureGenerator::Stripes(128, {0.30f, 0.33f, 0.37f, 1}, {0.24f, 0.27f, 0.31f, 1}, 8));
  wall->SetTextureScale("_MainTex", glm::vec2(6.0f, 1.0f));
  // Each wall is 9 high and centred at 4.5, so it stands on the floor at 0 and ends at 9.
  Part("GarageBackWall", root, MeshBuilder::Box({40.0f, 9.0f, 0.4f}), wall, {0, 4.5f, 11.0f});
  Part("GarageLeftWall", root, MeshBuilder::Box({0.4f, 9.0f, 30.0f}), wall, {-13.0f, 4.5f, 0});
  Part("GarageRightWall", root, MeshBuilder::Box({0.4f, 9.0f, 30.0f}), wall, {13.0f, 4.5f, 0});

  auto lamp = Glowing("GarageLamp", {1.0f, 0.95f, 0.82f, 1});
  // Centres are 7 apart and symmetric about the middle: x = -10.5, -3.5, 3.5 and 10.5. At z =
  // 10.75 with a depth of 0.1, a lamp's back meets the wall's front face at 10.8.
  for (int i = 0; i < 4; ++i)
    Part("GarageLamp" + std::to_string(i), root, MeshBuilder::Box({0.25f, 3.0f, 0.1f}), lamp,
         {-10.5f + 7.0f * i, 2.7f, 10.75f});
  // Warning band along the foot of the back wall.
  auto band = Lit("GarageBand", glm::vec4(1.0f));
  band->SetMainTexture(TextureGenerator::Stripes(64, {0.95f, 0.7f, 0.1f, 1}, {0.1f, 0.1f, 0.1f, 1}, 2));
  band->SetTextureScale("_MainTex", glm::vec2(30.0f, 1.0f));
  Part("GarageBand", root, MeshBuilder::Box({40.0f, 0.5f, 0.1f}), band, {0, 0.25f, 10.75f});
}

// Orange beacons over the doors, turning like a workshop's warning lights.
void BuildBeacons(GameObject& root) {
  auto glass = Glowing("Beacon", {1.0f, 0.55f, 0.1f, 1});
  for (float x : {-11.0f, 11.0f}) {
    GameObject* beacon = Part("Beacon", root, MeshBuilder::Box({0.5f, 0.35f, 0.18f}), glass, {x, 7.6f, 10.6f});
    Rotate* turn = beacon->AddComponent<Rotate>();
    turn->RotationSpeed = kBeaconDegreesPerSecond;
  }
}

void BuildLights(GameObject& root) {
  // Must come before the assignments below, which it would otherwise undo; it also drops settings
  // left by an earlier scene.
  RenderSettings::Reset();
  RenderSettings::ambientSkyColor = {0.62f, 0.62f, 0.66f, 1};
  RenderSettings::ambientGroundColor = {0.30f, 0.27f, 0.24f, 1};
  RenderSettings::fog = false;
  RenderSettings::fogColor = {0.05f, 0.06f, 0.08f, 1};
  GameObject* key = GameObject::Create("GarageLight", &root.transform());
  key->transform().SetEulerAngles({55.0f, 25.0f, 0.0f});
  Light* light = key->AddComponent<Light>();
  light->intensity = 1.1f;
  light->color = {1.0f, 0.95f, 0.86f, 1};
  // Names the key light as the scene's sun, so this has to follow the light's creation.
  RenderSettings::sun = light;
}

}  // namespace

GarageBackdrop BuildGarageBackdrop(GameObject& root) {
  GarageBackdrop garage;
  BuildRoom(root);
  BuildLights(root);
  BuildBeacons(root);

  // The disc is 0.25 thick and centred at 0.125, so its top, where the trucks stand, is at 0.25.
  garage.turntable = Part("rampRot", root, MeshBuilder::Cylinder(3.4f, 3.4f, 0.25f, 48),
                          Lit("Turntable", {0.32f, 0.33f, 0.36f, 1}, 0.6f), {0, 0.125f, 0});
  garage.turntable->AddComponent<RampRotation>();
  // A front three-quarter view of the truck to start with.
  garage.turntable->transform().SetLocalEulerAngles({0, 215.0f, 0});
  // The ring is 0.2 wider in radius than the disc and lower, with its top at 0.12, so it shows as
  // a glowing rim. It hangs on the root and does not turn with the ramp.
  Part("TurntableRing", root, MeshBuilder::Cylinder(3.6f, 3.6f, 0.12f, 48),
       Glowing("TurntableRing", {0.98f, 0.55f, 0.12f, 1}), {0, 0.06f, 0});

  garage.camera = GameObject::Create("Camera_", &root.transform());
  garage.camera->SetTag("MainCamera");
  // The position must be set before LookAt, which works out the direction from it. The camera
  // looks towards +z, through the side of the room that has no wall.
  garage.camera->transform().SetPosition({0.0f, 3.4f, -10.5f});
  garage.camera->transform().LookAt(glm::vec3(0.0f, 0.2f, 0.0f));
  garage.camera->AddComponent<Camera>()->fieldOfView = 50.0f;
  return garage;
}

}  // namespace tf
