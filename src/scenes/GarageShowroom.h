// The trucks of the garage's display ramp: both line-ups on the turntable,
// one group each, with the level's own models and shared line-up materials,
// the combat trucks carrying their weapon models, muzzle sparks and shield
// (hidden until the weapons shop shows them), and the tyre designs drawn as
// textures. Fills the vehicle and tyre shops' records.
#pragma once

namespace tf {

class GameObject;
class MenuScreens;
class TyreShop;
class VehicleShop;
struct TyreCatalog;
struct VehicleCatalog;

void BuildShowroom(GameObject& turntable, const VehicleCatalog& vehicles, const TyreCatalog& tyres,
                   VehicleShop& vehicleShop, TyreShop& tyreShop, MenuScreens& screens);

}  // namespace tf
