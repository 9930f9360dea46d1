/*
 * Counts a prop's hit points down and, once they reach zero, swaps its child groups and starts the
 * removal routine supplied by the level manager.
 */
#include "vehicles/Damageable.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

void SetAllActive(const std::vector<GameObject*>& objects, bool active) {
  for (GameObject* object : objects)
    if (object) object->SetActive(active);
}

}  // namespace

void Damageable::Start() { gm = FindObjectOfType<DamageLevelManager>(); }

void Damageable::Damage(float valueamount) {
  value -= valueamount;
  if (value > 0) return;
  BreakUp();
  if (!gm) {
    Log("Damageable '" + gameObject().name() + "': no level manager in the scene; the wreck stays");
    return;
  }
  // The routine stops with this component's object, so only child groups may be hidden in BreakUp.
  StartCoroutine(gm->destroybarrel(&gameObject()));
}

void Damageable::BreakUp() {
  SetAllActive(mainmodel, false);
  SetAllActive(destroyed, true);
  SetAllActive(bar, false);
}

}  // namespace tf
