// The body and tyre materials of each line-up slot, made once and kept for
// the whole run: the garage paints the tyres and the level muddies them
// ("_DecalTex"), and both show on the same truck because they share these.
#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace tf {

class Material;

enum class Lineup { Race, Combat, RaceOpponent, CombatOpponent };

class TruckMaterials {
 public:
  // The slot's body paint; the colour is set on first use and kept after.
  static std::shared_ptr<Material> Body(Lineup lineup, int index, const glm::vec3& colour);
  // The slot's tyre material: dark knobby tread, mud in "_DecalTex".
  static std::shared_ptr<Material> Tyre(Lineup lineup, int index);
};

}  // namespace tf
