// A destructible prop (above all the mines): hit points and three groups of
// child objects that swap when it breaks. Weapons lower the hit points with
// Damage; a truck that drives into a mine breaks it at once with BreakUp and
// starts the removal on its own component. A broken prop is removed 3
// seconds later; hits in between break it up again, each starting another
// removal.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "vehicles/DamageLevelManager.h"

namespace tf {

class Damageable final : public Component {
 public:
  std::vector<GameObject*> mainmodel;  // intact models, hidden on break-up
  std::vector<GameObject*> destroyed;  // wreck models, shown on break-up
  DamageLevelManager* gm = nullptr;    // the scene's level manager, found on start
  float value = 0;                     // hit points left
  std::vector<GameObject*> bar;        // health-bar objects, hidden on break-up

  void Start() override;
  // Lowers the hit points; at 0 or below the prop breaks up and its own
  // removal starts.
  void Damage(float valueamount);
  // Hides the intact models and bars and shows the wreck; nothing more.
  void BreakUp();
};

}  // namespace tf
