// The 3D garage behind the menu: a tiled floor, corrugated walls with strip
// lights, the sun-like key light, the menu camera and the display turntable
// on which the scene puts the line-ups' trucks.
#pragma once

namespace tf {

class GameObject;

struct GarageBackdrop {
  GameObject* camera = nullptr;     // the menu camera ("Camera_")
  GameObject* turntable = nullptr;  // the display ramp ("rampRot"), turning
};

GarageBackdrop BuildGarageBackdrop(GameObject& root);

}  // namespace tf
