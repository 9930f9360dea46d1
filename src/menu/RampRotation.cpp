/*
 * Each Update adds 0.06 degrees about the y axis, so 6000 frames make one full turn.
 */
#include "menu/RampRotation.h"

#include "platform/core/GameObject.h"

namespace tf {

void RampRotation::Update() { gameObject().transform().Rotate({0.0f, kDegreesPerFrame, 0.0f}); }

}  // namespace tf
