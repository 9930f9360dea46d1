// The render demo's HUD, drawn by the UI module over the scene at full
// window resolution: a pause and a boost button, a fog slider, a shadows
// toggle, a driver-name field whose text floats over the lead truck, and a
// Latin and an Arabic caption. The screenshot test looks for its pixels.
#pragma once

#include <glm/glm.hpp>

namespace tf {
class Button;
class GameObject;
class InputField;
class Slider;
class Text;
class TextMesh;
class Toggle;
}  // namespace tf

namespace tf::demo {

struct DemoHudObjects {
  Button* pause = nullptr;
  Button* boost = nullptr;
  Slider* fog = nullptr;
  Toggle* shadows = nullptr;
  InputField* driverName = nullptr;
  Text* title = nullptr;
  Text* arabicTitle = nullptr;
  TextMesh* truckLabel = nullptr;
};

class DemoHud {
 public:
  // Colours the test finds on screen.
  static constexpr glm::vec4 kPanel{0.08f, 0.10f, 0.14f, 0.78f};
  static constexpr glm::vec4 kAccent{0.96f, 0.55f, 0.12f, 1.0f};

  // Builds the canvas and widgets; the label floats over `truck`.
  static DemoHudObjects Build(GameObject* truck);
};

}  // namespace tf::demo
