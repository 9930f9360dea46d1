/*
 * Computes the offset from the clock's absolute value instead of adding steps: at 2 s the default
 * speeds give (-0.1, 0.5). Without a material nothing happens.
 */
#include "presentation/textureMoving.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"

namespace tf {

void textureMoving::Start() {
  if (auto* renderer = GetComponent<MeshRenderer>()) mat = renderer->material();
}

void textureMoving::FixedUpdate() {
  if (!scroll || !mat) return;
  const float t = Time::time();
  mat->SetMainTextureOffset({t * horizontalScrollSpeed, t * verticalScrollSpeed});
}

}  // namespace tf
