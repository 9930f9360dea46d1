/*
 * Counts the shield down and keeps the truck's flag, the bubble and the gauge in step. OnEnable
 * refills the timer and raises the flag, Update takes off the frame's time, and the frame that
 * finds none left undoes it.
 */
#include "weapons/Sheild.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Slider.h"
#include "vehicles/CombatLevelManager.h"
#include "vehicles/PlayerManager.h"

namespace tf {
namespace {

Slider* Gauge(CombatLevelManager* gm) { return gm ? gm->combatLinks().carshield : nullptr; }

}  // namespace

// Runs at every activation, so a bubble shown again after hiding itself starts with the full time.
void Sheild::OnEnable() {
  shieldstart_time = kShieldSeconds;
  if (Pm) Pm->shield = true;
}

void Sheild::Start() {
  rend = GetComponent<MeshRenderer>();
  if (Slider* gauge = Gauge(Gm)) gauge->maxValue = kShieldSeconds;
}

void Sheild::Update() {
  MatOffset();
  ShieldTimer();
}

void Sheild::MatOffset() {
  if (!rend) return;
  // Taken from the total time, not summed up: at 0.5 the texture shifts by one whole repeat every
  // 2 s.
  if (auto material = rend->sharedMaterial()) material->SetMainTextureOffset({Time::time() * scrollSpeed, 0});
}

void Sheild::ShieldTimer() {
  shieldstart_time -= Time::deltaTime();
  // Whole seconds left, counted up, so the gauge reads 10 .. 1 and the
  // shield lasts its full 10 seconds.
  const int s = static_cast<int>(std::ceil(std::max(shieldstart_time, 0.0f)));
  // With 9.98 s left s is 10, with 0.01 s it is 1; only at 0 or below does the shield end.
  minute = s / 60;
  second = s % 60;
  shieldTimer = static_cast<float>(minute * 60 + second);
  Slider* gauge = Gauge(Gm);
  if (gauge) gauge->SetValue(shieldTimer);
  if (shieldTimer > 0) return;
  gameObject().SetActive(false);
  if (gauge) gauge->gameObject().SetActive(false);
  if (Pm) {
    Pm->shield = false;
    Pm->changeMat();
  }
}

}  // namespace tf
