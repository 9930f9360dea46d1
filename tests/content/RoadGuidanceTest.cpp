// The road dressing that shows where to go: one cheap mesh per stretch, and no
// part of it solid.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "content/ContentLibrary.h"
#include "content/Route.h"
#include "content/TrackBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace tf {
namespace {

using testing::Shipped;

class RoadGuidanceTest : public testing::TrackFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RoadGuidanceTest, EveryStretchHasOneCheapMeshAndNothingCollides) {
  const LevelContent& level = *Shipped().level(GetParam());
  const BuiltTrack track = TrackBuilder::Build(level,
                                               &Shipped().locations().locations[static_cast<size_t>(level.location)]);
  Transform* guidance = track.root->transform().Find("RoadGuidance");
  ASSERT_TRUE(guidance);
  const double length = Route(level.track.points, level.track.closed).length();
  EXPECT_EQ(guidance->childCount(), static_cast<int>(std::ceil((length - 2) / 100)));
  size_t triangles = 0;
  for (Transform* piece : guidance->GetHierarchy()) {
    EXPECT_FALSE(piece->gameObject().GetComponent<Collider>()) << piece->gameObject().name();
    if (auto* renderer = piece->gameObject().GetComponent<MeshRenderer>()) {
      EXPECT_FALSE(renderer->castShadows);
      triangles += renderer->mesh()->triangleCount();
    }
  }
  // Posts, lines, boards and gates: a few hundred triangles per 100 m.
  EXPECT_LT(static_cast<double>(triangles) / (length / 100), 1200.0);
}

// A sprint (gantries at start and finish), a lap race, and a checkpoint race with its gates.
INSTANTIATE_TEST_SUITE_P(Levels, RoadGuidanceTest, ::testing::Values(0, 19, 29));

}  // namespace
}  // namespace tf
