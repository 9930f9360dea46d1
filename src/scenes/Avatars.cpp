/*
 * Paints one round sprite from each pair of colours. The order of the pairs is the avatar index,
 * so a pair added at the end leaves the existing indices unchanged.
 */
#include "scenes/Avatars.h"

#include "scenes/DeathRaceWidgets.h"

namespace tf {

std::vector<Sprite> AvatarSprites() {
  const glm::vec4 avatars[][2] = {{{1.0f, 0.62f, 0.2f, 1}, {0.75f, 0.3f, 0.05f, 1}},
                                  {{0.3f, 0.7f, 1.0f, 1}, {0.1f, 0.3f, 0.7f, 1}},
                                  {{0.5f, 0.9f, 0.4f, 1}, {0.15f, 0.5f, 0.15f, 1}},
                                  {{0.95f, 0.4f, 0.5f, 1}, {0.6f, 0.1f, 0.2f, 1}}};
  std::vector<Sprite> sprites;
  for (const auto& colours : avatars) sprites.push_back(Painted(Icon::Circle, colours[0], colours[1]));
  return sprites;
}

}  // namespace tf
