// Builds the render demo: a valley with a dirt road, a forest of instanced
// trees and rocks, trucks made of procedural parts driving along the road,
// dust and smoke, a sunny sky with fog and shadows, seen by a chase camera.
// The screenshot test and the benchmark draw this same scene.
#pragma once

namespace tf {
class Camera;
class GameObject;
}  // namespace tf

namespace tf::demo {

struct DemoSceneObjects {
  Camera* camera = nullptr;
  GameObject* leadTruck = nullptr;
  int trees = 0;
};

class DemoScene {
 public:
  // Creates every object in the current engine and sets RenderSettings.
  static DemoSceneObjects Build();
};

}  // namespace tf::demo
