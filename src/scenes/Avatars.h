// The player's avatars ("playerimg" indexes them), the same pictures in the
// garage's profile and on the level's HUD: painted discs under a driver's
// emblem.
#pragma once

#include <vector>

#include "platform/ui/Sprite.h"

namespace tf {

std::vector<Sprite> AvatarSprites();

}  // namespace tf
