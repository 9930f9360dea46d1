/*
 * Sets the camera's far clip plane once at start from the device's memory; an object without a
 * Camera is left alone.
 */
#include "presentation/CameraFarScript.h"

#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"

namespace tf {

void CameraFarScript::Start() {
  auto* camera = GetComponent<Camera>();
  if (!camera) return;
  camera->farClipPlane = Device::memoryMB() <= 1024 ? SetMinFar : SetMaxFar;
}

}  // namespace tf
