// The chase camera keeps the player's truck in sight over a whole drive:
// in every frame of an autopilot run, nothing with a collider lies between
// the camera and the truck or around the camera, and every tree, bush or
// rock the sight line passes through is faded. One level per location.
#include <algorithm>

#include "RaceScene.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/ChaseCamera.h"
#include "platform/vehicle/SceneryFade.h"

namespace tf::test {
namespace {

constexpr float kDrive = 40;  // s of game time after the countdown

class CameraSight : public RaceScene, public ::testing::WithParamInterface<int> {
 protected:
  // What hides the truck from the camera this frame, or "".
  std::string Blocker(const ChaseCamera& rig) const {
    glm::vec3 eye = rig.cameraObject().transform().position();
    glm::vec3 focus = rig.focus();
    const Rigidbody* truck = rig.target()->gameObject().GetComponent<Rigidbody>();
    RaycastHit hit;
    glm::vec3 toEye = eye - focus;
    if (Physics::Raycast(focus, toEye, hit, glm::length(toEye), Physics::AllLayers, false, truck))
      return "collider " + hit.collider->gameObject().name();
    for (Collider* c : Physics::OverlapSphere(eye, 0.1f))
      if (!c->isTrigger()) return "camera inside " + c->gameObject().name();
    for (MeshRenderer* r : MeshRenderer::all())
      if (SceneryFade::IsFadeable(*r) && SceneryFade::Blocks(*r, eye, focus, 0.05f) && !rig.fade().IsFaded(*r))
        return "unfaded " + r->gameObject().name();
    return "";
  }
};

TEST_P(CameraSight, TheTruckIsInSightInEveryFrame) {
  Load(GetParam());
  RunFor(4.5f);
  Autopilot();
  ChaseCamera* rig = gm()->Rcam.get();
  ASSERT_NE(rig, nullptr);
  int frames = 0, blocked = 0;
  std::string first;
  for (float end = Time::time() + kDrive; Time::time() < end; ++frames) {
    engine->RunFrame(kFrame);
    std::string why = Blocker(*rig);
    if (why.empty()) continue;
    if (blocked++ == 0) first = why + " at " + std::to_string(Time::time()) + " s";
  }
  EXPECT_EQ(blocked, 0) << "level " << GetParam() << ": " << blocked << " of " << frames
                        << " frames blocked, the first by " << first;
}

INSTANTIATE_TEST_SUITE_P(OneLevelPerLocation, CameraSight, ::testing::Values(0, 1, 2, 3, 4));

}  // namespace
}  // namespace tf::test
