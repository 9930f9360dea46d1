/*
 * Runs one boost as a routine that waits between gauge steps. It spends a charge, raises torque
 * and speed cap, lowers the gauge until it meets the charges left, and then has EndBoost take the
 * same amounts off again. The level links are fetched anew after each wait.
 */
#include "vehicles/NitroBoost.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/vehicle/VehicleController.h"
#include "vehicles/RaceLevelManager.h"

namespace tf {
namespace {

constexpr float kGaugeStep = 0.01f;
constexpr float kBoostStepSeconds = 0.03f;
constexpr float kBoostTorque = 1000;  // N·m
constexpr float kBoostSpeed = 60;     // km/h on the cap
constexpr float kBoostShove = 25;     // km/h on the current speed per step

void SetActive(GameObject* object, bool active) {
  if (object) object->SetActive(active);
}
void SetInteractable(Button* button, bool on) {
  if (button) button->interactable = on;
}
RaceTruckLinks LinksOf(RaceLevelManager* gm) { return gm ? gm->raceTruckLinks() : RaceTruckLinks{}; }

// Subtracts what the boost added instead of restoring saved values, so other changes made
// meanwhile survive. The button returns only if a charge is left; otherwise the nitro text is
// hidden.
void EndBoost(const NitroTruck& t) {
  RaceTruckLinks links = LinksOf(t.gm);
  if (links.Noson) *links.Noson = false;
  if (t.controller) {
    t.controller->engineTorque -= kBoostTorque;
    t.controller->maxspeed -= kBoostSpeed;
  }
  if (t.sound) t.sound->Stop();
  SetActive(links.SpeedEffect, false);
  SetActive(t.flame.get(), false);
  SetActive(links.nosEffect, false);
  if (*t.nos > 0)
    SetInteractable(links.Nos, true);
  else
    SetActive(links.Nostexttag, false);
}

}  // namespace

Routine NitroBoost(NitroTruck t) {
  RaceTruckLinks links = LinksOf(t.gm);
  *t.nos -= 1;
  if (t.sound) {
    t.sound->SetClip(t.clip);
    t.sound->Play();
  }
  if (t.controller) {
    t.controller->engineTorque += kBoostTorque;
    t.controller->maxspeed += kBoostSpeed;
  }
  bool* noson = links.Noson;
  // With 3 charges and a full gauge, nos drops to 2 and the gauge runs from 3 to 2 in about 100
  // steps of 0.03 seconds, roughly 3 seconds.
  while (links.carNos && links.carNos->value() > static_cast<float>(*t.nos)) {
    if (links.Noson) *links.Noson = true;
    co_await WaitForSeconds{kBoostStepSeconds};
    // t.nos points into the truck, so this check has to come after the wait and before the loop
    // test or EndBoost reads it again.
    if (!t.truck) {
      if (noson) *noson = false;
      co_return;
    }
    links = LinksOf(t.gm);
    if (!links.carNos) break;
    links.carNos->SetValue(links.carNos->value() - kGaugeStep);
    SetActive(t.flame.get(), true);
    SetActive(links.SpeedEffect, true);
    SetActive(links.nosEffect, true);
    SetInteractable(links.Nos, false);
    if (t.controller) t.controller->SetCurrentSpeed(t.controller->currentSpeed() + kBoostShove);
  }
  EndBoost(t);
}

}  // namespace tf
