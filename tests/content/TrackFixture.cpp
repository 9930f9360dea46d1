/*
 * Loads the shipped content once, on first use, for all later callers, and advances the engine in
 * frames of 0.02 s.
 */
#include "TrackFixture.h"

#include <memory>

#include "platform/physics/PhysicsSystem.h"

namespace tf::testing {

const ContentLibrary& Shipped() {
  static const ContentLibrary lib = ContentLibrary::Load(TRAILFIRE_DATA_DIR);
  return lib;
}

TrackFixture::TrackFixture() { engine.AddSystem(std::make_unique<PhysicsSystem>()); }

void TrackFixture::Step(int steps) {
  for (int i = 0; i < steps; ++i) engine.RunFrame(0.02f);
}

}  // namespace tf::testing
