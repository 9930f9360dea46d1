/*
 * Compares each control's active state with the wanted one every frame and switches only those
 * that differ.
 */
#include "scenes/DeathRaceSteeringLayout.h"

#include "platform/vehicle/VehicleSettings.h"

namespace tf {

void DeathRaceSteeringLayout::Apply() {
  const VehicleSettings& settings = VehicleSettings::Get();
  // Tilt wins if both flags are set, hiding buttons and wheel.
  const bool buttons = !settings.useTiltSteering && !settings.useSteeringWheel;
  const bool steeringWheel = !settings.useTiltSteering && settings.useSteeringWheel;
  for (const Ref<GameObject>& arrow : {leftButton, rightButton})
    if (arrow && arrow->activeSelf() != buttons) arrow->SetActive(buttons);
  if (wheel && wheel->activeSelf() != steeringWheel) wheel->SetActive(steeringWheel);
}

}  // namespace tf
