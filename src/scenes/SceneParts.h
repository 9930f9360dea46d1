// Pieces that both level scenes (race-and-combat and stunt) are built from:
// the chase-camera rig with its "Camera" child, and named audio sources for
// the audio manager.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"

namespace tf {

class Camera;
class ChaseCamera;
class GameObject;

// A chase-camera rig named `name` under root; rig is set to its ChaseCamera.
Camera* BuildCameraRig(GameObject& root, const char* name, float depth, Ref<ChaseCamera>& rig);
// An audio source on a new child object, mixed on `bus`; music sources loop.
AudioSource* BuildAudioSource(GameObject& parent, const char* name, AudioBus bus);

}  // namespace tf
