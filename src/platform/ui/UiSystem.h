// Runs the UI each frame. BeginFrame lays out every active canvas and routes
// Input::pointers(): a press goes to the top-most raycast target under it
// (later in the hierarchy is on top; higher sortingOrder canvases above
// lower), and from there to the widget on that object or its nearest
// ancestor; that widget keeps the pointer until it is released. Then the keys
// and gamepad buttons that went down press the top-most widget whose
// KeyShortcut lists them. A press
// outside the focused input field ends its edit. Render lays out again,
// prepares every label, then draws floating 3D labels (TextMesh), canvases
// and the busy indicator into overlay(), merges batches where that cannot
// change the picture, and hands it to the RenderSystem when there is one. Works on unscaled time, so menus run while
// the game is paused. Registers the UI automation commands.
#pragma once

#include <map>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/render/Overlay.h"
#include "platform/ui/OverlayBatcher.h"
#include "platform/ui/RectTransform.h"

namespace tf {

class Canvas;
class GameObject;
class Selectable;

class UiSystem final : public EngineSystem {
 public:
  UiSystem();
  ~UiSystem() override;

  int order() const override { return 900; }
  void BeginFrame() override;
  void Render() override;

  // What the UI drew this frame.
  const OverlayList& overlay() const { return overlay_; }
  // The widget a press at this window position would reach; null when
  // nothing or only a blocking graphic is there.
  Selectable* WidgetAt(glm::vec2 position);
  // Active in the hierarchy, and on an active, enabled canvas when under one.
  static bool IsVisible(const GameObject& object);

 private:
  struct Placed {
    GameObject* object;
    float scale;
  };
  void Layout();
  void LayoutChildren(GameObject& parent, const UiRect& rect, float scale);
  void RoutePointers();
  void PressShortcuts();
  void ReleaseLost();

  std::vector<Placed> placed_;  // draw order, bottom first
  std::map<int, Ref<Selectable>> held_;
  OverlayList drawn_;    // in hierarchy order, before batching
  OverlayList overlay_;  // drawn_, batched
  OverlayBatcher batcher_;
};

}  // namespace tf
