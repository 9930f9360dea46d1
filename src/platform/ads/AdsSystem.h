// Owns the advertising SDK for the run and gives it the start of every frame
// (handed-over actions run there, before any Update) and the drawing phase
// (after the UI, before the renderer presents). Game code reaches the SDK with
// AdsSystem::Sdk().
#pragma once

#include <memory>

#include "platform/ads/AdsSdk.h"
#include "platform/core/EngineSystem.h"

namespace tf {

class AdsSystem final : public EngineSystem {
 public:
  explicit AdsSystem(std::unique_ptr<AdsSdk> sdk);

  // After input and UI routing, before the renderer.
  int order() const override { return 950; }
  void BeginFrame() override;
  void Render() override;

  AdsSdk& sdk() { return *sdk_; }
  // The installed SDK of the running engine, or null when none is installed.
  static AdsSdk* Sdk();

 private:
  std::unique_ptr<AdsSdk> sdk_;
};

}  // namespace tf
