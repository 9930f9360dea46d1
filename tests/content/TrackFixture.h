// A physics-enabled engine for tests that build shipped tracks and drive
// trucks on them headless, and the shipped content they build from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ContentLibrary.h"
#include "platform/core/Engine.h"

namespace tf::testing {

const ContentLibrary& Shipped();

class TrackFixture : public ::testing::Test {
 protected:
  TrackFixture();
  void Step(int steps);

  // What components write into; declared first so it outlives the engine.
  std::map<std::string, int> volumes;
  std::vector<std::string> entered;
  Engine engine;
};

}  // namespace tf::testing
