/*
 * Instantiates both line-ups under the turntable and fills the shops' lists as it goes, so list
 * position, catalogue row and material index are the same number. The first truck in each group
 * starts active, and the combat group as a whole starts hidden. Combat records also take their
 * weapon handles from the truck's PlayerManager. The showcase gets its own copies of race trucks,
 * and the tyre designs end up as parallel lists of textures and prices.
 */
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
#include "platform/render/TextureGenerator.h"
#include "scenes/GarageSparks.h"
#include "scenes/TruckTemplates.h"
#include "vehicles/PlayerManager.h"
#include "vehicles/TruckMaterials.h"
#include "weapons/BarrelGun.h"
#include "weapons/GunScript.h"

namespace tf {
namespace {

constexpr float kTurntableTop = 0.125f;  // local height of the turntable's top face

// The tread pattern in the design's colours. The tyre material is tinted
// white so the design shows its own colours, here and in the level.
std::shared_ptr<Texture> TyreTexture(const TyreDesign& design) {
  const glm::vec4 rubber(design.rubber, 1), accent(design.accent, 1);
  // The tread name picks the pattern. A name that matches none isn't reported: it falls through to
  // the lug stripes at the end.
  if (design.tread == "block") return TextureGenerator::Checker(64, rubber, accent, 8);
  if (design.tread == "rib") return TextureGenerator::Stripes(64, rubber, accent, 6, 0.8f);
  if (design.tread == "chevron") return TextureGenerator::Stripes(64, rubber, accent, 12, 0.6f);
  if (design.tread == "spike") return TextureGenerator::Noise(64, rubber, accent, 16, 3);
  return TextureGenerator::Stripes(64, rubber, accent, 18, 0.45f);  // lug
}

GameObject* PlaceTruck(const Template& recipe, GameObject& group, bool visible) {
  GameObject* truck = Instantiate(recipe, &group.transform());
  // A local position, so the truck turns with the turntable; the height is right only while the
  // group itself stays at its parent's origin.
  truck->transform().SetLocalPosition({0, kTurntableTop, 0});
  truck->SetActive(visible);
  return truck;
}

// The shop's handles on the weapons the showroom truck carries, hidden
// until the shop shows them; the guns' own muzzle flashes are their sparks.
void ArmCombatTruck(GameObject& root, CombatPlayerPro& pro) {
  const PlayerManager* weapons = root.GetComponent<PlayerManager>();
  // A truck without a PlayerManager leaves the weapon handles unset, and BuildShowroom still adds
  // its record.
  if (!weapons) return;
  pro.AutomaticGun = weapons->_ActivatedGun;
  // Both gun lookups allow for a missing gun or a gun object without its script, and then leave
  // the spark unset.
  if (const GunScript* gun = pro.AutomaticGun ? pro.AutomaticGun->GetComponent<GunScript>() : nullptr)
    pro.gunspark = gun->Fireflash;
  pro.barrelGun = weapons->barrelGun;
  if (const BarrelGun* gun = pro.barrelGun ? pro.barrelGun->GetComponent<BarrelGun>() : nullptr)
    pro.spark = gun->Fireflash;
  pro.launcher = weapons->Launcher;
  // The launchers' sparks are created here as children of the pods; a missing launcher gets none.
  if (pro.launcher) pro.launcerSpark = BuildMuzzleSpark(*pro.launcher);
  pro.GuidedLauncher = weapons->GuidedLauncher;
  if (pro.GuidedLauncher) pro.GuidedSpark = BuildMuzzleSpark(*pro.GuidedLauncher);
  pro.shield = weapons->carSheild;
}

// Works on the material itself, so everything drawn with it turns white, not just one truck.
void WhiteTyres(const std::shared_ptr<Material>& tyre) { tyre->SetColor({1, 1, 1, 1}); }

// The mode screen's showcase: the four dearest race trucks, one at random.
void BuildShowcase(GameObject& turntable, const ShowroomTrucks& trucks, MenuScreens& screens) {
  // These trucks are instantiated apart from the line-up and start inactive, so showing one
  // doesn't change the line-up's own trucks.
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
    // Filled by position, so this order has to match PlayerPro's fields.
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
    // Needs playerObject, and has to run before push_back, which stores a copy of pro.
    ArmCombatTruck(*pro.playerObject, pro);
    vehicleShop.combatPlayerPro.push_back(pro);
  }
  // Hides the group only: its first truck stays active in itself and appears as soon as the group
  // does.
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
