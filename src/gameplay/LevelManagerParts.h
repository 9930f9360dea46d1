// Small helpers the two source files of the level manager (GManger.cpp and
// GMangerCombat.cpp) share: showing widgets that may be absent, the stored
// mode, placing and freezing trucks.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/device/Device.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicles/TruckRecovery.h"

namespace tf::level_manager {

inline constexpr const char* kPlayerTruckName = "playercar";
inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr float kNitroSpeed = 25;  // km/h above which nitro can start

template <class T>
void Show(const Ref<T>& ref, bool shown) {
  if (!ref) return;
  if constexpr (std::is_same_v<T, GameObject>)
    ref->SetActive(shown);
  else
    ref->gameObject().SetActive(shown);
}

inline void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

inline void SetImageSprite(const Ref<GameObject>& object, const Sprite& sprite) {
  if (!object) return;
  if (Image* image = object->GetComponent<Image>()) image->sprite = sprite;
}

inline bool BigDevice() { return Device::memoryMB() > 1024; }

inline bool RaceChosen() { return PlayerPrefs::GetString("Race") == "racelevel"; }
inline bool CombatChosen() { return PlayerPrefs::GetString("Race") == "combatlevel"; }

inline void PlaceAt(GameObject& object, const Transform& pose) {
  object.transform().SetPosition(pose.position());
  object.transform().SetLocalEulerAngles(pose.localEulerAngles());
}

// The start cameras sit at camref raised on the world vertical.
inline void PlaceRaised(Transform& camera, const Transform& camref, float height) {
  camera.SetPosition(camref.position() + glm::vec3(0, height, 0));
  camera.SetLocalEulerAngles(camref.localEulerAngles());
}

inline VehicleController* ControllerOf(const Ref<GameObject>& truck) {
  return truck ? truck->GetComponent<VehicleController>() : nullptr;
}

inline void SetCanControl(const Ref<GameObject>& truck, bool can) {
  if (VehicleController* controller = ControllerOf(truck)) controller->canControl = can;
}

// The truck is put back on the road whenever it leaves the playable world.
inline void KeepInWorld(GameObject& truck, Transform* resetPoints, bool idleCounts) {
  auto* recovery = truck.AddComponent<TruckRecovery>();
  recovery->resetPoints = resetPoints;
  recovery->idleCounts = idleCounts;
}

inline void ClearDecal(const std::shared_ptr<Material>& tyre) {
  if (tyre) tyre->SetTexture("_DecalTex", nullptr);
}

// A finished field: the truck's controller switched off and its position frozen (rotation stays free).
inline void StopInPlace(GameObject& truck, VehicleController* controller) {
  if (controller) controller->SetEnabled(false);
  if (auto* body = truck.GetComponent<Rigidbody>()) body->SetConstraints(RigidbodyConstraints::FreezePosition);
}

}  // namespace tf::level_manager

namespace tf::level_manager {

// The stored combat vehicle index, or 0 with one log line when it lies
// outside the line-up of `count` vehicles.
int StoredCombatVehicle(int count);
// A chosen-weapon flag: 1 or 0 (absent reads 0); any other value logs and reads 0.
bool StoredWeaponFlag(const char* key);
// An ammunition count; a negative one logs, is stored as 0 and reads 0.
int StoredAmmunition(const char* key);

}  // namespace tf::level_manager
