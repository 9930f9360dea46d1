// The colour bands of the health bars over the player's and the computer
// trucks: green above three quarters, yellow down to a quarter, red below.
// A fraction exactly on a band edge keeps the bar's colour as it was.
#pragma once

#include <glm/glm.hpp>

namespace tf {

namespace health_colours {
inline constexpr glm::vec4 kGreen{0.2f, 0.85f, 0.25f, 1};
inline constexpr glm::vec4 kYellow{1.0f, 0.85f, 0.1f, 1};
inline constexpr glm::vec4 kRed{0.95f, 0.15f, 0.1f, 1};
}  // namespace health_colours

glm::vec4 HealthBandColour(float fraction, const glm::vec4& current);

}  // namespace tf
