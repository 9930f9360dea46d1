/*
 * Turns Aim by a fixed step per Update, so its speed follows the frame rate.
 */
#include "vehicles/EnemyTargetAnim.h"

#include "platform/core/GameObject.h"

namespace tf {

void EnemyTargetAnim::Update() {
  if (Aim) Aim->transform().Rotate({0, 0, 5});
}

}  // namespace tf
