#include "scenes/GarageShowroom.h"

#include <string>

#include "content/TyreCatalog.h"
#include "content/VehicleCatalog.h"
#include "menu/MainViewCar.h"
#include "menu/MenuScreens.h"
#include "menu/TyreShop.h"
#include "menu/VehicleShop.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextureGenerator.h"
#include "scenes/GarageWeaponModels.h"
#include "scenes/TruckTemplates.h"
#include "vehicles/TruckMaterials.h"

namespace tf {
namespace {

constexpr float kTurntableTop = 0.125f;  // local height of the turntable's top face

// The tread pattern in the design's colours. The tyre material is tinted
// white so the design shows its own colours, here and in the level.
std::shared_ptr<Texture> TyreTexture(const TyreDesign& design) {
  const glm::vec4 rubber(design.rubber, 1), accent(design.accent, 1);
  if (design.tread == "block") return TextureGenerator::Checker(64, rubber, accent, 8);
  if (design.tread == "rib") return TextureGenerator::Stripes(64, rubber, accent, 6, 0.8f);
  if (design.tread == "chevron") return TextureGenerator::Stripes(64, rubber, accent, 12, 0.6f);
  if (design.tread == "spike") return TextureGenerator::Noise(64, rubber, accent, 16, 3);
  return TextureGenerator::Stripes(64, rubber, accent, 18, 0.45f);  // lug
}

GameObject* PlaceTruck(const Template& recipe, GameObject& group, bool visible) {
  GameObject* truck = Instantiate(recipe, &group.transform());
  truck->transform().SetLocalPosition({0, kTurntableTop, 0});
  truck->SetActive(visible);
  return truck;
}

GameObject* MountOf(GameObject& truck, const char* mount) {
  Transform* found = truck.transform().Find(std::string("Showroom/") + mount);
  return found ? &found->gameObject() : nullptr;
}

// The weapon models on one combat truck, hidden until the shop shows them.
void ArmCombatTruck(GameObject& truck, CombatPlayerPro& pro) {
  struct Fit {
    int weapon;
    const char* mount;
    Ref<GameObject>& model;
    Ref<GameObject>& spark;
  } fits[] = {{0, "GunMount", pro.AutomaticGun, pro.gunspark},
              {1, "BarrelGunMount", pro.barrelGun, pro.spark},
              {3, "LauncherMount", pro.launcher, pro.launcerSpark},
              {4, "GuidedLauncherMount", pro.GuidedLauncher, pro.GuidedSpark}};
  for (Fit& fit : fits) {
    GameObject* mount = MountOf(truck, fit.mount);
    if (!mount) continue;
    GameObject* model = BuildWeaponModel(fit.weapon, *mount);
    fit.spark = BuildMuzzleSpark(*model);
    model->SetActive(false);
    fit.model = model;
  }
  if (GameObject* mount = MountOf(truck, "ShieldMount")) {
    auto bubble = std::make_shared<Material>("ShieldBubble");
    bubble->SetColor({0.3f, 0.7f, 1.0f, 0.3f});
    bubble->SetBlend(BlendMode::Transparent);
    GameObject* shield = GameObject::Create("shield", &mount->transform());
    shield->AddComponent<MeshRenderer>(MeshBuilder::Sphere(3.2f, 24, 16), bubble);
    shield->SetActive(false);
    pro.shield = shield;
  }
}

void WhiteTyres(const std::shared_ptr<Material>& tyre) { tyre->SetColor({1, 1, 1, 1}); }

// The mode screen's showcase: the four dearest race trucks, one at random.
void BuildShowcase(GameObject& turntable, const ShowroomTrucks& trucks, MenuScreens& screens) {
  GameObject* showcase = GameObject::Create("MainViewCar", &turntable.transform());
  auto* view = showcase->AddComponent<MainViewCar>();
  Ref<GameObject>* cars[] = {&view->car1, &view->car2, &view->car3, &view->car4};
  const size_t count = trucks.raceCars.size();
  for (size_t i = 0; i < 4 && i < count; ++i) *cars[i] = PlaceTruck(trucks.raceCars[count - 4 + i], *showcase, false);
  screens.showcase = showcase;
}

}  // namespace

void BuildShowroom(GameObject& turntable, const VehicleCatalog& vehicles, const TyreCatalog& tyres,
                   VehicleShop& vehicleShop, TyreShop& tyreShop, MenuScreens& screens) {
  const ShowroomTrucks trucks = MakeShowroomTrucks(vehicles);
  GameObject* race = GameObject::Create("raceLineUp", &turntable.transform());
  for (size_t i = 0; i < trucks.raceCars.size(); ++i) {
    const PlayerVehicle& v = vehicles.race[i];
    PlayerPro pro{v.name,
                  v.price,
                  PlaceTruck(trucks.raceCars[i], *race, i == 0),
                  v.bars,
                  TruckMaterials::Tyre(Lineup::Race, static_cast<int>(i)),
                  TruckMaterials::Body(Lineup::Race, static_cast<int>(i), v.looks.body)};
    WhiteTyres(pro.tyre);
    vehicleShop.playerDetails.push_back(pro);
  }
  GameObject* combat = GameObject::Create("combatLineUp", &turntable.transform());
  for (size_t i = 0; i < trucks.combatCars.size(); ++i) {
    const PlayerVehicle& v = vehicles.combat[i];
    CombatPlayerPro pro;
    pro.Name = v.name;
    pro.price = v.price;
    pro.playerObject = PlaceTruck(trucks.combatCars[i], *combat, i == 0);
    pro.PlayerValue = v.bars;
    pro.Mat = TruckMaterials::Tyre(Lineup::Combat, static_cast<int>(i));
    WhiteTyres(pro.Mat);
    ArmCombatTruck(*pro.playerObject, pro);
    vehicleShop.combatPlayerPro.push_back(pro);
  }
  combat->SetActive(false);
  BuildShowcase(turntable, trucks, screens);
  screens.raceGroups.push_back(race);
  screens.combatGroups.push_back(combat);
  for (const TyreDesign& design : tyres.tyres) {
    tyreShop.RaceModeTyreTex.push_back(TyreTexture(design));
    tyreShop.TyrePrice.push_back(design.price);
  }
}

}  // namespace tf
