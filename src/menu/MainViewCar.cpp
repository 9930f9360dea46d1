/*
 * Draws an index from 0 to 3 and shows only that truck, skipping unset ones.
 */
#include "menu/MainViewCar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

namespace tf {

void MainViewCar::Start() {
  counter = Random::Range(0, 4);
  const Ref<GameObject> cars[] = {car1, car2, car3, car4};
  for (int i = 0; i < 4; ++i)
    if (cars[i]) cars[i]->SetActive(i == counter);
}

}  // namespace tf
