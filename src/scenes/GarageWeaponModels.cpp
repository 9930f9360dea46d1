/*
 * Assembles simple weapon models from boxes and cylinders, each piece a child object with its own
 * mesh. BuildWeaponModel creates the parent under the mount and picks a builder by index, which
 * then adds its pieces in the model's local space, so moving the model moves them all.
 */
#include "scenes/GarageWeaponModels.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"

namespace tf {
namespace {

// Makes a new material on each call; pieces share one only where the caller keeps it in a
// variable.
std::shared_ptr<Material> Metal(glm::vec3 colour) {
  auto material = std::make_shared<Material>("WeaponMetal");
  material->SetColor(glm::vec4(colour, 1));
  material->SetFloat("_Glossiness", 0.7f);
  return material;
}

void Piece(GameObject& parent, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 at,
           glm::vec3 euler = glm::vec3(0)) {
  GameObject* piece = GameObject::Create("Piece", &parent.transform());
  piece->transform().SetLocalPosition(at);
  piece->transform().SetLocalEulerAngles(euler);
  piece->AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
}

void BuildGun(GameObject& model) {
  auto dark = Metal({0.12f, 0.12f, 0.13f});
  Piece(model, MeshBuilder::Cylinder(0.28f, 0.28f, 0.25f, 16), dark, {0, 0.12f, 0});
  Piece(model, MeshBuilder::Box({0.35f, 0.3f, 0.6f}), Metal({0.3f, 0.32f, 0.3f}), {0, 0.4f, 0});
  // The 90 degree turn lays the barrels along Z. Centred at 0.8 and 1.1 long, they reach from 0.25
  // to 1.35, so their rear ends sit just inside the housing, whose front is at 0.3.
  for (float x : {-0.08f, 0.08f})
    Piece(model, MeshBuilder::Cylinder(0.05f, 0.05f, 1.1f, 10), dark, {x, 0.42f, 0.8f}, {90, 0, 0});
}

void BuildBarrelDropper(GameObject& model) {
  auto frame = Metal({0.25f, 0.25f, 0.27f});
  Piece(model, MeshBuilder::Box({1.2f, 0.1f, 0.7f}), frame, {0, 0, 0});
  for (float x : {-0.3f, 0.3f})
    Piece(model, MeshBuilder::Cylinder(0.25f, 0.25f, 0.6f, 14), Metal({0.75f, 0.15f, 0.08f}), {x, 0.35f, 0});
}

void BuildLauncher(GameObject& model, glm::vec3 colour, int tubes) {
  auto pod = Metal(colour);
  Piece(model, MeshBuilder::Box({0.5f, 0.45f, 1.1f}), pod, {0, 0.3f, 0}, {-8, 0, 0});
  // Tubes fill rows of two from the bottom up: i = 3 gives x = 0.5 * 0.22 = 0.11 and y = 0.2 + 0.2
  // = 0.4.
  for (int i = 0; i < tubes; ++i)
    Piece(model, MeshBuilder::Cylinder(0.08f, 0.08f, 0.12f, 10), Metal({0.9f, 0.85f, 0.7f}),
          {(i % 2 - 0.5f) * 0.22f, 0.2f + (i / 2) * 0.2f, 0.58f}, {90, 0, 0});
}

}  // namespace

GameObject* BuildWeaponModel(int weapon, GameObject& mount) {
  GameObject* model = GameObject::Create("WeaponModel" + std::to_string(weapon), &mount.transform());
  // An index without a case of its own gets the gun model.
  switch (weapon) {
    case 1: BuildBarrelDropper(*model); break;
    case 3: BuildLauncher(*model, {0.3f, 0.36f, 0.22f}, 4); break;
    case 4: BuildLauncher(*model, {0.2f, 0.25f, 0.4f}, 2); break;
    default: BuildGun(*model); break;
  }
  return model;
}

GameObject* BuildMuzzleSpark(GameObject& model) {
  GameObject* spark = GameObject::Create("Spark", &model.transform());
  spark->transform().SetLocalPosition({0, 0.42f, 1.4f});
  spark->AddComponent<ParticleSystem>(ParticlePresets::Sparks());
  spark->SetActive(false);
  return spark;
}

}  // namespace tf
