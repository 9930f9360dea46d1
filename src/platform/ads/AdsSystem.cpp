/*
 * Forwards the engine's frame start and drawing phase to the SDK, with unscaled time so that ad
 * timing does not follow the game's time scale.
 */
#include "platform/ads/AdsSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace tf {

AdsSystem::AdsSystem(std::unique_ptr<AdsSdk> sdk) : sdk_(std::move(sdk)) {}

void AdsSystem::BeginFrame() { sdk_->BeginFrame(Time::unscaledDeltaTime()); }

void AdsSystem::Render() { sdk_->Render(); }

AdsSdk* AdsSystem::Sdk() {
  if (!Engine::Exists()) return nullptr;
  AdsSystem* system = Engine::Get().GetSystem<AdsSystem>();
  return system ? &system->sdk() : nullptr;
}

}  // namespace tf
