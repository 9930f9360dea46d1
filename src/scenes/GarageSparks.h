// The preview spark of a weapon in the garage that has no muzzle flash of
// its own (the launcher pods): a short spark burst at the pod's mouth.
#pragma once

namespace tf {

class GameObject;

GameObject* BuildMuzzleSpark(GameObject& model);

}  // namespace tf
