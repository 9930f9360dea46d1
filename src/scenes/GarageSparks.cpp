/*
 * Hangs a spark burst on a weapon model as a child object that stays inactive, so nothing shows
 * until it is switched on.
 */
#include "scenes/GarageSparks.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticlePresets.h"
#include "platform/render/ParticleSystem.h"

namespace tf {

GameObject* BuildMuzzleSpark(GameObject& model) {
  GameObject* spark = GameObject::Create("Spark", &model.transform());
  spark->transform().SetLocalPosition({0, 0.2f, 0.55f});
  spark->AddComponent<ParticleSystem>(ParticlePresets::Sparks());
  spark->SetActive(false);
  return spark;
}

}  // namespace tf
