/*
 * Builds trucks from the shipped vehicle catalogue and checks them against it. The fixture reads
 * vehicles.json, turns it into templates and adds a physics system; the tests then instantiate
 * templates, look at their components and, where behaviour matters, drive them on a flat box with
 * fixed 0.02 s frames. Templates and catalogue entries are matched by index throughout, so both
 * must keep the same order. Vehicle and render settings are shared by the whole program, so tests
 * that change them put them back at the end.
 */
#include <fstream>
#include <map>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/TrackLayers.h"
#include "content/VehicleCatalog.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RainEffect.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/PlayerDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleSettings.h"
#include "platform/vehicle/VehicleWheels.h"
#include "platform/vehicle/WaypointContainer.h"
#include "scenes/TruckTemplates.h"
#include "tracking/CarPositioning.h"
#include "vehicles/BodyMud.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/EngineSound.h"
#include "vehicles/PlayerManager.h"
#include "vehicles/PlayerRace_Manager.h"
#include "vehicles/SkidMarks.h"
#include "vehicles/TruckMaterials.h"
#include "vehicles/TruckModelKit.h"
#include "vehicles/WheelDust.h"

namespace tf {
namespace {

// Reads the real data file, so a mistake in the shipped catalogue fails these tests too. EXPECT is
// used because an ASSERT would need a function that returns void; the test therefore carries on
// with whatever was read.
VehicleCatalog ShippedCatalog() {
  std::ifstream file(std::string(TRAILFIRE_DATA_DIR) + "/vehicles.json");
  std::vector<std::string> problems;
  ContentErrors errors(problems, "data/vehicles.json");
  VehicleCatalog catalog = ReadVehicleCatalog(nlohmann::json::parse(file), errors);
  EXPECT_TRUE(problems.empty());
  return catalog;
}

// The members are built in the order they are declared, and the templates need the catalogue, so
// it must stay above them. The physics system is added in the constructor's body, after all three
// exist. Each test gets a fresh set.
class TruckTemplatesTest : public ::testing::Test {
 protected:
  TruckTemplatesTest() { engine.AddSystem(std::make_unique<PhysicsSystem>()); }
  Engine engine;
  VehicleCatalog catalog = ShippedCatalog();
  TruckTemplates templates = MakeTruckTemplates(catalog);
};

// Compares each built truck with its catalogue entry, then builds it a second time to see what the
// two share.
TEST_F(TruckTemplatesTest, ThePlayersRaceTrucksFollowTheLineUpAndItsTuning) {
  ASSERT_EQ(templates.raceCars.size(), catalog.race.size());
  for (size_t i = 0; i < catalog.race.size(); ++i) {
    const PlayerVehicle& data = catalog.race[i];
    GameObject* truck = Instantiate(templates.raceCars[i]);
    SCOPED_TRACE(data.name);
    auto* controller = truck->GetComponent<VehicleController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FLOAT_EQ(controller->engineTorque, data.engineTorque);
    EXPECT_FLOAT_EQ(controller->maxspeed, data.maxspeed);
    EXPECT_FLOAT_EQ(controller->cameraDistance, data.cameraDistance);
    EXPECT_FLOAT_EQ(truck->GetComponent<Rigidbody>()->mass(), data.mass);
    EXPECT_FLOAT_EQ(truck->GetComponent<VehicleWheels>()->tuning.tyreGrip, data.tyreGrip);
    EXPECT_TRUE(truck->CompareTag("Player"));
    EXPECT_EQ(truck->layer(), track_layers::TruckLayer(0));
    auto* race = truck->GetComponent<PlayerRace_Manager>();
    ASSERT_NE(race, nullptr);
    EXPECT_NE(truck->GetComponent<CarPositioning>(), nullptr);
    EXPECT_NE(truck->GetComponent<PlayerDriver>(), nullptr);
    EXPECT_NE(truck->GetComponentInChildren<EngineSound>(), nullptr);
    // The pointer is tested first, so a missing effect object fails the check instead of crashing
    // it. Both effects must be present but switched off on a new truck.
    EXPECT_TRUE(race->nitro && !race->nitro->activeSelf());
    EXPECT_TRUE(race->watersplash && !race->watersplash->activeSelf());
    EXPECT_TRUE(race->Metal_effect && race->nossound);
    // The tyre material is the line-up slot's own, shared by every tyre and kept across builds.
    ASSERT_NE(race->TireMat, nullptr);
    int tyres = 0;
    for (MeshRenderer* r : truck->GetComponentsInChildren<MeshRenderer>()) {
      if (r->gameObject().name() != "Tyre") continue;
      EXPECT_EQ(r->sharedMaterial(), race->TireMat);
      ++tyres;
    }
    // The count matters as much as the material: without any object named "Tyre" the loop above
    // would check nothing and still pass.
    EXPECT_EQ(tyres, data.looks.wheels);
    GameObject* again = Instantiate(templates.raceCars[i]);
    // Compares pointers, so both trucks must hold the very same material, not an equal copy.
    EXPECT_EQ(again->GetComponent<PlayerRace_Manager>()->TireMat, race->TireMat);
    Destroy(truck);
    Destroy(again);
  }
}

TEST_F(TruckTemplatesTest, EachOpponentHasItsNameTiersAndOwnTrackLayer) {
  ASSERT_EQ(templates.enemyRaceCars.size(), catalog.raceOpponents.size());
  for (size_t i = 0; i < catalog.raceOpponents.size(); ++i) {
    const OpponentVehicle& data = catalog.raceOpponents[i];
    GameObject* truck = Instantiate(templates.enemyRaceCars[i]);
    SCOPED_TRACE(data.name);
    auto* race = truck->GetComponent<EnemyRace_Manager>();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->enemyName, data.name);
    EXPECT_EQ(race->torqueSpeed, data.torqueSpeed);
    EXPECT_EQ(race->topspeed, data.topspeed);
    EXPECT_NE(truck->GetComponent<AIDriver>(), nullptr);
    EXPECT_NE(truck->GetComponent<CarPositioning>(), nullptr);
    EXPECT_TRUE(truck->CompareTag("Enemy"));
    // Layer 0 belongs to the player's truck, so opponents are numbered from 1: the first in the
    // list has layer 1, the second layer 2.
    EXPECT_EQ(truck->layer(), track_layers::TruckLayer(static_cast<int>(i) + 1));
    EXPECT_TRUE(race->enemyUIname && race->enemyUIname->text() == data.name);
    Destroy(truck);
  }
}

TEST_F(TruckTemplatesTest, TheEngineLoopFollowsTheRpm) {
  GameObject* truck = Instantiate(templates.enemyRaceCars[0]);
  auto* controller = truck->GetComponent<VehicleController>();
  // A few frames let the truck and its sound update before the loop is examined.
  for (int i = 0; i < 3; ++i) engine.RunFrame(0.02f);
  AudioSource* loop = truck->GetComponentInChildren<EngineSound>()->GetComponent<AudioSource>();
  ASSERT_NE(loop, nullptr);
  EXPECT_TRUE(loop->loop());
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(loop->clip()->name(), "engine");
  // The pitch is the ratio of the engine's speed to the speed the clip stands for: at exactly
  // kEngineRpm it plays at pitch 1, at twice that at pitch 2.
  EXPECT_FLOAT_EQ(loop->pitch(), controller->engineRpm() / Synth::kEngineRpm);
}

// A hard handbrake turn on dirt lays skid marks and throws dust, unless the
// vehicle settings of a small device turn them off.
TEST_F(TruckTemplatesTest, SkidMarksAndDustFollowTheVehicleSettings) {
  GameObject* ground = GameObject::Create("Ground");
  // The box is 1 high and centred at -0.5, so its top is at height 0 and the trucks, placed at
  // 0.8, drop onto it.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  for (bool small : {false, true}) {
    // Set before the truck is created, so it is both built and driven under these settings.
    VehicleSettings::Get().noSkidmarks = small;
    VehicleSettings::Get().noParticleEffects = small;
    // Takes the fifth race truck, so the line-up must have at least five.
    GameObject* truck = Instantiate(templates.raceCars[4], glm::vec3(0, 0.8f, 0), glm::quat(1, 0, 0, 0));
    DrivingInputValues input;
    truck->GetComponent<PlayerDriver>()->AddSource(&input);
    input.values.throttle = 1;
    // Keeps the highest emission seen in any frame, as the dust may have died down again by the
    // last one.
    float dust = 0;
    for (int i = 0; i < 400; ++i) {
      // 250 frames of 0.02 s give 5 s of run-up, and the remaining 150 give 3 s of turning.
      if (i == 250) input.values = {0, 0, 1, 1, 1};  // full lock, handbrake
      engine.RunFrame(0.02f);
      for (ParticleSystem* p : truck->GetComponentsInChildren<ParticleSystem>(true))
        if (p->gameObject().name() == "WheelDust") dust = std::max(dust, p->emissionScale);
    }
    SCOPED_TRACE(small ? "small device" : "large device");
    // One comparison covers both passes: marks must appear on the large device and must be absent
    // on the small one.
    EXPECT_EQ(truck->GetComponent<SkidMarks>()->quadCount() > 0, !small);
    EXPECT_EQ(dust > 0, !small);
    // The driver was given the address of a local variable, so it is taken back before that
    // variable goes out of scope.
    truck->GetComponent<PlayerDriver>()->RemoveSource(&input);
    Destroy(truck);
    engine.RunFrame(0.02f);
  }
  // The settings outlive the test; without this, later tests would run without skid marks and
  // dust.
  VehicleSettings::Get() = VehicleSettings{};
}

// Triangles a truck may draw (body, tyres, armour; not its weapons), so a
// four-truck race stays cheap on a phone's GPU.
constexpr std::size_t kTruckTriangleBudget = 10000;

// Adds up the meshes of the truck, leaving out its weapons. For each renderer it climbs the
// parents up to, but not including, the truck itself, and skips the renderer if any name on the
// way contains "Mount" or is "Weapons". A gun nested several levels below "GunMount" is thus left
// out too. A renderer without a mesh adds nothing.
std::size_t TrianglesOf(GameObject& truck) {
  std::size_t triangles = 0;
  for (MeshRenderer* r : truck.GetComponentsInChildren<MeshRenderer>(true)) {
    bool weapon = false;
    for (Transform* t = &r->transform(); t && t != &truck.transform(); t = t->parent())
      weapon = weapon || t->gameObject().name().find("Mount") != std::string::npos ||
               t->gameObject().name() == "Weapons";
    if (!weapon && r->mesh()) triangles += r->mesh()->triangleCount();
  }
  return triangles;
}

// Every truck of every line-up has its body, a tyre as big as its physics
// wheel under each wheel object, and stays within the triangle budget.
TEST_F(TruckTemplatesTest, EveryTruckModelHasItsPartsAndStaysWithinBudget) {
  // Pointers to members let one loop visit every list of the fixture's templates; the text beside
  // each only labels failures.
  const std::pair<const char*, std::vector<Template> TruckTemplates::*> lineUps[] = {
      {"race", &TruckTemplates::raceCars},
      {"stunt", &TruckTemplates::stuntCars},
      {"race opponents", &TruckTemplates::enemyRaceCars},
      {"combat", &TruckTemplates::combatCars},
      {"combat opponents", &TruckTemplates::EnemiesList}};
  for (const auto& [name, trucks] : lineUps) {
    for (const Template& recipe : templates.*trucks) {
      GameObject* truck = Instantiate(recipe);
      SCOPED_TRACE(std::string(name) + " " + truck->name());
      Transform* body = truck->transform().Find("Body");
      ASSERT_NE(body, nullptr);
      EXPECT_NE(body->gameObject().GetComponent<MeshRenderer>(), nullptr);
      const float radius = truck->GetComponent<VehicleWheels>()->tuning.wheelRadius;
      int wheels = 0;
      for (Transform* child : truck->transform().children()) {
        // A search from the end limited to position 0 can match only at the start, so this keeps
        // names that begin with "Wheel" and skips one like "SpareWheel".
        if (child->gameObject().name().rfind("Wheel", 0) != 0) continue;
        ++wheels;
        Transform* tyre = child->Find("Tyre");
        ASSERT_NE(tyre, nullptr) << child->gameObject().name();
        const Bounds& bounds = tyre->gameObject().GetComponent<MeshRenderer>()->mesh()->bounds();
        // Half the mesh's height is its radius. The tolerance is 3% of the physics radius: for a
        // wheel of 0.5 the tyre may be off by 0.015.
        EXPECT_NEAR(bounds.size().y * 0.5f, radius, 0.03f * radius) << child->gameObject().name();
        // The mesh must be centred on its own origin in height, or the tyre would sit above or
        // below its wheel and wobble as it turns.
        EXPECT_NEAR(bounds.center().y, 0, 0.01f) << child->gameObject().name();
      }
      EXPECT_TRUE(wheels == 4 || wheels == 6) << wheels;
      EXPECT_LE(TrianglesOf(*truck), kTruckTriangleBudget);
      Destroy(truck);
    }
  }
}

// Driving on dirt muddies the truck's lower body towards the dirt's colour,
// on its own copy of the paint: the line-up's paint and the garage stay clean.
TEST_F(TruckTemplatesTest, DrivingOnDirtMuddiesTheLowerBody) {
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  GameObject* truck = Instantiate(templates.raceCars[0], glm::vec3(0, 0.8f, 0), glm::quat(1, 0, 0, 0));
  DrivingInputValues input;
  truck->GetComponent<PlayerDriver>()->AddSource(&input);
  input.values.throttle = 1;
  // Looked up again on every call, since the truck may swap the shared paint for its own copy; a
  // material fetched once could be the wrong one by the end.
  auto lowerBody = [&] {
    return truck->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>()->materialFor(kMud);
  };
  // After a single frame the truck must still show the catalogue's colour, which proves that the
  // later change comes from driving.
  engine.RunFrame(0.02f);
  const glm::vec3 paint = catalog.race[0].looks.body, dirt = DustColour(Surface::Dirt);
  EXPECT_LT(glm::distance(glm::vec3(lowerBody()->color()), paint), 1e-4f);
  for (int i = 0; i < 500; ++i) {
    // 200 frames are 4 s of straight driving; the other 300 are 6 s of turning.
    if (i == 200) input.values = {0, 0, 1, 1, 1};  // full lock, handbrake
    engine.RunFrame(0.02f);
  }
  const glm::vec3 muddy = lowerBody()->color();
  EXPECT_GT(truck->GetComponent<BodyMud>()->cover(), 0.05f);
  // The colour must have moved at least 3% of the way closer to the dirt: if the paint is 0.5 away
  // from it, the muddy colour must be less than 0.485 away.
  EXPECT_LT(glm::distance(muddy, dirt), glm::distance(paint, dirt) * 0.97f);
  // Asks for the line-up's shared paint and compares it exactly, so even a slight change to it
  // would fail.
  EXPECT_EQ(glm::vec3(TruckMaterials::Body(Lineup::Race, 0, paint)->color()), paint);
  truck->GetComponent<PlayerDriver>()->RemoveSource(&input);
  Destroy(truck);
}

// The lamps' glow (beams, the pool on the road, red tail glow) shows under a
// night's dim sun and in the rain, not in fair daylight.
TEST_F(TruckTemplatesTest, TheLampsGlowAtNightAndInTheRain) {
  auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
  RenderSettings::sun = sun;
  GameObject* rain = GameObject::Create("Rain");
  rain->AddComponent<RainEffect>();
  // The rain object exists from the start but is inactive; each case below switches it on or off.
  rain->SetActive(false);
  GameObject* truck = Instantiate(templates.enemyRaceCars[0]);
  GameObject& glow = truck->transform().Find("LampGlow")->gameObject();
  // Each row gives the sun's intensity, whether it rains and whether the glow must show. The rows
  // run on one truck, so the glow has to go off again as well as come on. The last row must stay a
  // dry night, because the brightness measured after the loop depends on it.
  for (auto [intensity, raining, lit] :
       {std::tuple{0.25f, false, true}, {0.8f, false, false}, {0.8f, true, true}, {0.2f, false, true}}) {
    sun->intensity = intensity;
    rain->SetActive(raining);
    engine.RunFrame(0.02f);
    EXPECT_EQ(glow.activeSelf(), lit) << intensity << (raining ? " in the rain" : "");
  }
  // Fainter in the rain by day than at night.
  auto alpha = [&] { return glow.GetComponent<MeshRenderer>()->sharedMaterial()->color().a; };
  // Still the state of the last row above, a sun of 0.2 without rain.
  const float night = alpha();
  sun->intensity = 0.8f;
  rain->SetActive(true);
  engine.RunFrame(0.02f);
  // The day's glow in the rain must be less than half as opaque as the night's.
  EXPECT_LT(alpha(), night * 0.5f);
  EXPECT_EQ(glow.layer(), truck->layer());
  // The setting would otherwise keep pointing at this test's light after the test is over.
  RenderSettings::sun = nullptr;
  Destroy(truck);
}

// One set of parameters for the combat test. The trucks are named by a pointer to member, not by a
// list, because parameters are made before any fixture has built its templates.
struct CombatLineUp {
  const char* name;
  std::vector<Template> TruckTemplates::*trucks;
  Lineup lineup;
  const char* tag;
};

// Joins the fixture's engine, catalogue and templates with a parameter, so the same test runs once
// for each line-up.
class CombatTemplatesTest : public TruckTemplatesTest, public ::testing::WithParamInterface<CombatLineUp> {};

// Checks the parts of every truck in the line-up, then drives the first one. The player flag
// decides most expectations: a player's truck must have the player's components and lack the
// computer's, and the other way round.
TEST_P(CombatTemplatesTest, EachTruckIsArmouredHasItsMountsAndLayerAndDrives) {
  const CombatLineUp& lineUp = GetParam();
  const std::vector<Template>& trucks = templates.*lineUp.trucks;
  const bool player = lineUp.lineup == Lineup::Combat;
  ASSERT_EQ(trucks.size(), player ? catalog.combat.size() : catalog.combatOpponents.size());
  // An empty list would skip the loop without a failure and leave no first truck for the drive at
  // the end.
  ASSERT_FALSE(trucks.empty());
  GameObject* ground = GameObject::Create("Ground");
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({400, 1, 400});
  for (size_t i = 0; i < trucks.size(); ++i) {
    SCOPED_TRACE(i);
    GameObject* truck = Instantiate(trucks[i], glm::vec3(0, 0.8f, 0), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(truck->CompareTag(lineUp.tag));
    EXPECT_EQ(truck->layer(), track_layers::TruckLayer(player ? 0 : static_cast<int>(i) + 1));
    EXPECT_NE(truck->GetComponent<CarPositioning>(), nullptr);
    EXPECT_EQ(truck->GetComponent<PlayerDriver>() != nullptr, player);
    EXPECT_EQ(truck->GetComponent<AIDriver>() != nullptr, !player);
    // Combat trucks must carry neither of the race managers, whichever side they are on.
    EXPECT_EQ(truck->GetComponent<PlayerRace_Manager>(), nullptr);
    EXPECT_EQ(truck->GetComponent<EnemyRace_Manager>(), nullptr);
    // Counts the direct children by name. Looking up a name that is not there yields 0, so the
    // checks below can also ask for parts that must be absent.
    std::map<std::string, int> parts;
    for (Transform* child : truck->transform().children()) {
      ++parts[child->gameObject().name()];
      EXPECT_EQ(child->gameObject().layer(), truck->layer()) << child->gameObject().name();
    }
    // The player's mounts carry its weapons; the computer trucks' fixed weapons sit in "Weapons".
    const std::pair<const char*, const char*> mounts[] = {{"GunMount", "_ActivatedGun"},
                                                          {"BarrelGunMount", "barrelGun"},
                                                          {"LauncherMount", "Launcher"},
                                                          {"GuidedLauncherMount", "GuidedLauncher"},
                                                          {"ShieldMount", "carSheild"}};
    for (const auto& [mount, weapon] : mounts) {
      EXPECT_EQ(parts[mount], 1) << mount;
      Transform* place = truck->transform().Find(mount);
      // Stops the test here, as the checks after it read through the pointer.
      ASSERT_NE(place, nullptr) << mount;
      if (player)
        EXPECT_TRUE(place->childCount() == 1 && place->GetChild(0)->gameObject().name() == weapon) << mount;
      else
        EXPECT_EQ(place->childCount(), 0) << mount;
    }
    EXPECT_EQ(truck->GetComponent<PlayerManager>() != nullptr, player);
    EXPECT_EQ(truck->GetComponent<EnemyManager>() != nullptr, !player);
    EXPECT_EQ(parts["Weapons"], player ? 0 : 1);
    EXPECT_GT(parts["ArmourPlate"], 0);
    EXPECT_GT(parts["RollCage"], 0);
    // The tyre material depends on the line-up and the truck's index in it, so every tyre of one
    // truck must share this one.
    auto tyre = TruckMaterials::Tyre(lineUp.lineup, static_cast<int>(i));
    for (MeshRenderer* r : truck->GetComponentsInChildren<MeshRenderer>())
      if (r->gameObject().name() == "Tyre") {
        EXPECT_EQ(r->sharedMaterial(), tyre);
      }
    Destroy(truck);
    // Lets a frame pass before the next truck is placed on the same spot.
    engine.RunFrame(0.02f);
  }
  // A few seconds on dirt down a straight route (full throttle for the player) get the truck well on its way.
  GameObject* truck = Instantiate(trucks[0], glm::vec3(0, 0.8f, 0), glm::quat(1, 0, 0, 0));
  DrivingInputValues input;
  input.values.throttle = 1;
  // An open, straight route along z, the direction an unrotated truck faces. Only the computer's
  // driver is given it; the player's truck gets there on throttle alone.
  auto* route = GameObject::Create("Route")->AddComponent<WaypointContainer>();
  route->closed = false;
  for (float z : {30.0f, 60.0f, 90.0f, 120.0f}) route->AddWaypoint({0, 0, z});
  if (player)
    truck->GetComponent<PlayerDriver>()->AddSource(&input);
  else
    truck->GetComponent<AIDriver>()->SetRoute(route, 0);
  // 200 frames are 4 s, and passing 15 in that time takes an average of more than 3.75 a second,
  // so a truck that merely creeps forward fails.
  for (int i = 0; i < 200; ++i) engine.RunFrame(0.02f);
  EXPECT_GT(truck->transform().position().z, 15.0f);
  if (player) truck->GetComponent<PlayerDriver>()->RemoveSource(&input);
  Destroy(truck);
}

// Runs the test for both sides. The last argument turns the parameter's name into the end of the
// test's name, so a failure shows "Player" or "Opponents" instead of a number.
INSTANTIATE_TEST_SUITE_P(
    LineUps, CombatTemplatesTest,
    ::testing::Values(CombatLineUp{"Player", &TruckTemplates::combatCars, Lineup::Combat, "Player"},
                      CombatLineUp{"Opponents", &TruckTemplates::EnemiesList, Lineup::CombatOpponent, "Enemy"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tf
