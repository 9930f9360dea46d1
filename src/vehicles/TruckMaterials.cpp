/*
 * Hands out shared materials from two function-static maps keyed by line-up and index, so a slot's
 * material is built on the first request and later callers get the same object. An edit through
 * one pointer therefore shows wherever that slot's material is used.
 */
#include "vehicles/TruckMaterials.h"

#include <map>
#include <string>
#include <utility>

#include "platform/render/Material.h"
#include "platform/render/TextureGenerator.h"

namespace tf {
namespace {

using SlotKey = std::pair<Lineup, int>;

std::string SlotName(const char* what, Lineup lineup, int index) {
  // The order must match the Lineup enum, whose value is the index: "Body", RaceOpponent (2) and
  // index 1 give "RaceOpponentBody1".
  static const char* kLineups[] = {"Race", "Combat", "RaceOpponent", "CombatOpponent"};
  return std::string(kLineups[static_cast<int>(lineup)]) + what + std::to_string(index);
}

std::shared_ptr<Texture> TreadTexture() {
  static auto tread = TextureGenerator::Stripes(64, {0.55f, 0.55f, 0.56f, 1}, {1.0f, 1.0f, 1.0f, 1}, 18, 0.45f);
  return tread;
}

}  // namespace

std::shared_ptr<Material> TruckMaterials::Body(Lineup lineup, int index, const glm::vec3& colour) {
  static std::map<SlotKey, std::shared_ptr<Material>> bodies;
  auto& body = bodies[{lineup, index}];
  if (!body) {
    body = std::make_shared<Material>(SlotName("Body", lineup, index));
    body->SetColor(glm::vec4(colour, 1));
    body->SetFloat("_Glossiness", 0.65f);
  }
  return body;
}

std::shared_ptr<Material> TruckMaterials::Tyre(Lineup lineup, int index) {
  static std::map<SlotKey, std::shared_ptr<Material>> tyres;
  auto& tyre = tyres[{lineup, index}];
  if (!tyre) {
    tyre = std::make_shared<Material>(SlotName("Tyre", lineup, index));
    tyre->SetColor({0.13f, 0.13f, 0.14f, 1});
    tyre->SetMainTexture(TreadTexture());
    // Runs only on creation, so a later call leaves any mud in place.
    tyre->SetTexture("_DecalTex", nullptr);
    tyre->SetFloat("_Glossiness", 0.1f);
  }
  return tyre;
}

}  // namespace tf
