// The weapon models the garage previews on a combat truck's mounts, one
// function for all five weapons so the level's own models can replace them
// in one place. Each model is built under its mount, pointing forward (+Z).
#pragma once

namespace tf {

class GameObject;

// Weapon index 0 manual gun, 1 barrel gun, 2 automatic gun, 3 missile
// launcher, 4 guided launcher (0 and 2 share the gun model).
GameObject* BuildWeaponModel(int weapon, GameObject& mount);
// The muzzle flash: a short spark burst at the model's muzzle.
GameObject* BuildMuzzleSpark(GameObject& model);

}  // namespace tf
