// The garage's screens between the level choice and the level: the vehicle
// line-ups with their stat bars, price and buy or play buttons; the weapons
// shop; the tyre shop of each line-up; the locations. Every widget a field
// holds is named after that field (lists append the index), and every
// button calls the shops' operations and then the screen chain.
#pragma once

#include <string>
#include <vector>

namespace tf {

class GameObject;
class MainMenuManager;
class MenuScreens;
class TyreShop;
class VehicleShop;
class WeaponShop;
struct LocationCatalog;

struct GarageShops {
  MainMenuManager& menu;
  VehicleShop& vehicles;
  WeaponShop& weapons;
  TyreShop& tyres;
  MenuScreens& screens;
};

void BuildVehicleScreen(GameObject& canvas, const GarageShops& shops);
void BuildWeaponScreen(GameObject& canvas, const GarageShops& shops);
// `tyreNames`: the designs' names, one per tyre texture of the shop.
void BuildTyreScreen(GameObject& canvas, const GarageShops& shops, const std::vector<std::string>& tyreNames);
void BuildLocationScreen(GameObject& canvas, const GarageShops& shops, const LocationCatalog& locations);

}  // namespace tf
