/*
 * Checks Transform's rotation and hierarchy maths: Euler angles to quaternions and back, the axes
 * a rotation yields, poses under a parent, LookAt and the change stamp. Tests that need scene
 * objects declare an Engine first and create the objects after it. Results are compared component
 * by component with a tolerance.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/core/Engine.h"

namespace tf {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(TransformMath, EulerAnglesRoundTripInDegrees) {
  // Angles are compared as plain numbers without wrapping, so -10 and 350 would count as
  // different; the cases stay within 0 to 360.
  const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 190, 300}};
  for (const glm::vec3& e : cases) ExpectNear(Transform::QuatToEuler(Transform::EulerToQuat(e)), e, 1e-2f);
}

TEST(TransformMath, YawTurnsForwardTowardsRight) {
  Engine engine;
  Transform& t = GameObject::Create("t")->transform();
  t.SetLocalEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.right(), {0, 0, -1});
  t.SetLocalEulerAngles({90, 0, 0});  // positive pitch looks down
  ExpectNear(t.forward(), {0, -1, 0});
}

TEST(TransformMath, ChildFollowsParentAndKeepsWorldPoseOnReparent) {
  Engine engine;
  Transform& parent = GameObject::Create("p")->transform();
  Transform& child = GameObject::Create("c", &parent)->transform();
  child.SetLocalPosition({0, 0, 2});
  parent.SetPosition({10, 0, 0});
  parent.SetLocalEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  // Scale, rotation, then translation: (0, 0, 2) doubles to (0, 0, 4), the 90 degree yaw turns
  // that to (4, 0, 0), and the parent's x of 10 makes 14.
  ExpectNear(child.position(), {14, 0, 0});
  child.SetParent(nullptr, true);
  ExpectNear(child.position(), {14, 0, 0});
  // With no parent left, the child's own scale and yaw must take over the parent's for the world
  // pose to stay put.
  ExpectNear(child.localScale(), {2, 2, 2});
  ExpectNear(child.localEulerAngles(), {0, 90, 0}, 1e-2f);
  child.SetParent(&parent, true);
  ExpectNear(child.localPosition(), {0, 0, 2});
}

TEST(TransformMath, LookAtPointsForwardAtTheTarget) {
  Engine engine;
  Transform& t = GameObject::Create("t")->transform();
  t.SetPosition({1, 1, 1});
  t.LookAt(glm::vec3(1, 1, -9));
  ExpectNear(t.forward(), {0, 0, -1});
  ExpectNear(t.up(), {0, 1, 0});
  t.LookAt(glm::vec3(1, 5, 1));  // straight up must not produce NaN
  ExpectNear(t.forward(), {0, 1, 0});
}

TEST(TransformMath, ChangeStampGrowsWhenAnAncestorMoves) {
  Engine engine;
  Transform& parent = GameObject::Create("p")->transform();
  Transform& child = GameObject::Create("c", &parent)->transform();
  auto before = child.changeStamp();
  parent.SetPosition({0, 1, 0});
  EXPECT_GT(child.changeStamp(), before);
}

}  // namespace
}  // namespace tf
