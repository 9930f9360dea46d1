// The small steps every screen builder takes: a child object laid out by a
// RectTransform, a nine-sliced picture in a colour, and a label that shrinks
// to fit its rectangle. Scenes and notices that do not use a widget kit of
// their own build from these.
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/ui/Icons.h"

namespace tf {

class GameObject;
class Image;
class Text;

// A child of `parent` with a RectTransform (placed at the parent's centre
// until placed or stretched).
GameObject& CreateUiObject(const std::string& name, GameObject& parent);
// A sliced picture of `shape` tinted `colour` on the object.
Image& AddSlicedImage(GameObject& object, glm::vec4 colour, Icon shape = Icon::Panel);
// A label of `size` reference pixels that shrinks to 60 % when the text is too long.
Text& AddFittingLabel(GameObject& object, float size, glm::vec4 colour);

}  // namespace tf
