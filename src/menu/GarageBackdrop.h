// The 3D garage behind the menu: a tiled floor, corrugated walls with strip
// lights, the sun-like key light, the menu camera and the display turntable
// carrying a truck built from simple parts (until the content's truck
// templates arrive).
#pragma once

namespace tf {

class GameObject;

struct GarageBackdrop {
  GameObject* camera = nullptr;     // the menu camera ("Camera_")
  GameObject* turntable = nullptr;  // the display ramp ("rampRot"), turning
  GameObject* truck = nullptr;      // the showcase truck on it
};

GarageBackdrop BuildGarageBackdrop(GameObject& root);

}  // namespace tf
