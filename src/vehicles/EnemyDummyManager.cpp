/*
 * DestroyDummy only queues the removal; DestroyObject carries it out and acts without delay when
 * called directly.
 */
#include "vehicles/EnemyDummyManager.h"

#include "platform/core/GameObject.h"

namespace tf {

void EnemyDummyManager::DestroyDummy() { Invoke(&EnemyDummyManager::DestroyObject, 6.0f); }

void EnemyDummyManager::DestroyObject() { Destroy(&gameObject()); }

}  // namespace tf
