// The truck templates (prefabs) of the race-and-combat scene, made from
// data/vehicles.json: each is a heavy off-road truck on the vehicle package
// (body, controller, four or six wheels) tuned from its data, with its own
// low-poly model, the shared body and tyre materials of its line-up slot,
// its effects and engine sound, and the game components of its role.
//  - raceCars: the player's race vehicles in "selectedRaceCar" order, with
//    PlayerRace_Manager, CarPositioning and the player's driver;
//  - stuntCars: the same race vehicles for the stunt scene, with StuntPlayer
//    and the player's driver instead of the race controller;
//  - enemyRaceCars: one computer truck per opponent index, with
//    EnemyRace_Manager (name, tiers), AIDriver and CarPositioning.
// Each template puts its truck on its own track layer (player 0, opponent
// i on i + 1) so that it meets only its own position markers.
//  - combatCars / EnemiesList: the combat line-up in "selectedCombatCar"
//    order and one computer truck per combat opponent index, armoured (plates,
//    roll cage) and with the empty weapon mounts "GunMount", "BarrelGunMount",
//    "LauncherMount", "GuidedLauncherMount" and "ShieldMount"; the player's has
//    the player's driver, the computer ones an AIDriver.
#pragma once

#include <vector>

#include "platform/core/GameObject.h"

namespace tf {

struct VehicleCatalog;

struct TruckTemplates {
  std::vector<Template> raceCars;
  std::vector<Template> stuntCars;
  std::vector<Template> enemyRaceCars;
  std::vector<Template> combatCars;
  std::vector<Template> EnemiesList;
};

TruckTemplates MakeTruckTemplates(const VehicleCatalog& vehicles);

// The player's line-ups as the garage shows them on its display ramp: the
// same models, line-up materials (so a tyre painted here rides into the
// level), armour and weapons as the level's trucks, standing on their wheels
// at rest, without physics, driver or sound. A combat truck's root carries a
// switched-off PlayerManager whose fields name its weapon models; their
// firing components are switched off.
struct ShowroomTrucks {
  std::vector<Template> raceCars;
  std::vector<Template> combatCars;
};

ShowroomTrucks MakeShowroomTrucks(const VehicleCatalog& vehicles);

}  // namespace tf
