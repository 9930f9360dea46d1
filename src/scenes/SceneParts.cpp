/*
 * Assembles two small object groups as children of a given parent and hands back the component the
 * caller still has to wire up.
 */
#include "scenes/SceneParts.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/ChaseCamera.h"

namespace tf {

Camera* BuildCameraRig(GameObject& root, const char* name, float depth, Ref<ChaseCamera>& rig) {
  GameObject* object = GameObject::Create(name, &root.transform());
  GameObject* view = GameObject::Create("Camera", &object->transform());
  view->SetTag("MainCamera");
  auto* camera = view->AddComponent<Camera>();
  camera->depth = depth;
  camera->farClipPlane = 600;
  // The chase component goes on the outer object and the camera on its child, so the view moves
  // with the rig.
  rig = object->AddComponent<ChaseCamera>();
  return camera;
}

AudioSource* BuildAudioSource(GameObject& parent, const char* name, AudioBus bus) {
  GameObject* object = GameObject::Create(name, &parent.transform());
  auto* source = object->AddComponent<AudioSource>();
  source->SetBus(bus);
  source->SetLoop(bus == AudioBus::Music);
  return source;
}

}  // namespace tf
