/*
 * Lays out the canvases, sends pointers and shortcuts to widgets, and draws the UI. Layout fills
 * placed_ in drawing order, parents before children and lower canvases first; drawing walks it
 * forwards and hit tests walk it backwards, so what is drawn last is hit first. held_ maps each
 * pointer id to the widget it pressed, and that widget keeps receiving the pointer until release.
 * BeginFrame handles input and Render draws, each after a fresh Layout.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/OverlayBatcher.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/UiScriptCommands.h"

namespace tf {
namespace {

// A widget catches pointers even without a raycast graphic, and also when it is not interactable,
// so presses do not fall through it.
bool CatchesPointers(const GameObject& object) {
  for (const auto& c : object.components()) {
    if (!c->isActiveAndEnabled()) continue;
    if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) return true;
    if (dynamic_cast<const Selectable*>(c.get())) return true;
  }
  return false;
}

// Climbs from the object that was hit, so pressing a button's label reaches the button. A disabled
// widget is passed over and the climb goes on.
Selectable* WidgetOf(GameObject& object) {
  for (Transform* t = &object.transform(); t; t = t->parent()) {
    if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    // Tested after the widget, so a widget on the canvas object itself still counts, but nothing
    // above that canvas does.
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// Key presses use a pointer id that neither devices nor scripts produce.
constexpr int kShortcutPointer = -101;

// The keys and buttons of the shortcut that went down this frame and that no
// widget above took yet; false when there are none.
bool FreshPresses(const KeyShortcut& shortcut, const std::vector<Key>& takenKeys,
                  const std::vector<GamepadButton>& takenButtons, std::vector<Key>& keys,
                  std::vector<GamepadButton>& buttons) {
  auto taken = [](const auto& list, auto value) { return std::find(list.begin(), list.end(), value) != list.end(); };
  // While text is being typed, keys belong to the input field; gamepad buttons still work as
  // shortcuts.
  if (!Input::textInputActive())
    for (Key key : shortcut.keys)
      if (Input::GetKeyDown(key) && !taken(takenKeys, key)) keys.push_back(key);
  for (GamepadButton button : shortcut.buttons)
    if (Input::GetButtonDown(button) && !taken(takenButtons, button)) buttons.push_back(button);
  return !keys.empty() || !buttons.empty();
}

}  // namespace

UiSystem::UiSystem() { RegisterUiScriptCommands(); }

UiSystem::~UiSystem() { UnregisterUiScriptCommands(); }

// Covers only active state and canvas: being covered, transparent or outside the window does not
// matter. An object under no canvas, such as a floating label, counts as visible when active.
bool UiSystem::IsVisible(const GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyRequested()) return false;
  const Canvas* canvas = object.GetComponentInParent<Canvas>();
  return !canvas || canvas->isActiveAndEnabled();
}

void UiSystem::Layout() {
  placed_.clear();
  std::vector<Canvas*> canvases;
  for (Canvas* c : Canvas::all())
    if (c->isRootCanvas()) canvases.push_back(c);
  std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // std::sort is not stable, so equal sorting orders need a tie-break to keep the same order
    // from frame to frame.
    return a->gameObject().serial() < b->gameObject().serial();
  });
  glm::vec2 window(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (Canvas* c : canvases) {
    c->Layout(window);
    placed_.push_back({&c->gameObject(), c->scaleFactor()});
    LayoutChildren(c->gameObject(), c->rect(), c->scaleFactor());
  }
}

void UiSystem::LayoutChildren(GameObject& parent, const UiRect& rect, float scale) {
  for (Transform* child : parent.transform().children()) {
    GameObject& go = child->gameObject();
    if (!go.activeInHierarchy() || go.destroyRequested()) continue;
    // An object without a RectTransform hands its parent's rectangle on to its children.
    UiRect r = rect;
    if (auto* rt = go.GetComponent<RectTransform>()) {
      rt->Layout(rect, scale);
      r = rt->rect();
    }
    placed_.push_back({&go, scale});
    LayoutChildren(go, r, scale);
  }
}

Selectable* UiSystem::WidgetAt(glm::vec2 position) {
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
    GameObject& go = *it->object;
    if (!UiRectOf(go).Contains(position) || !CatchesPointers(go)) continue;
    // The top-most catcher decides even when it has no widget: a plain panel yields null and
    // shields the buttons under it.
    return WidgetOf(go);
  }
  return nullptr;
}

// Widgets hidden, disabled or made non-interactable while held let go.
void UiSystem::ReleaseLost() {
  for (auto it = held_.begin(); it != held_.end();) {
    Selectable* s = it->second.get();
    if (s && s->isActiveAndEnabled() && s->interactable && IsVisible(s->gameObject())) {
      ++it;
      continue;
    }
    // Released as outside, so losing the widget never counts as a click.
    if (s) s->PointerUp(it->first, {}, false);
    it = held_.erase(it);
  }
}

void UiSystem::RoutePointers() {
  std::vector<Pointer> pointers = Input::pointers();
  for (const Pointer& p : pointers) {
    if (p.pressed) {
      Selectable* target = WidgetAt(p.position);
      InputField* editing = InputField::focused();
      // Pressing anywhere but the field being edited ends the editing, even where there is no
      // widget.
      if (editing && editing != target) editing->DeactivateInputField();
      if (target && target->interactable) {
        target->PointerDown(p.id, p.position);
        held_[p.id] = target;
      }
    }
    // Looked up after the press, so a pointer that goes down and up within one frame gets both
    // events here and still clicks.
    auto it = held_.find(p.id);
    if (it == held_.end()) continue;
    Selectable* s = it->second.get();
    if (p.released) {
      if (s) s->PointerUp(p.id, p.position, UiRectOf(s->gameObject()).Contains(p.position));
      held_.erase(it);
    } else if (s && !p.pressed) {
      s->PointerMove(p.id, p.position);
    }
  }
  // A pointer that vanished without a release (device lost) lets go too.
  for (auto it = held_.begin(); it != held_.end();) {
    bool present = std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == it->first; });
    if (present) {
      ++it;
      continue;
    }
    if (Selectable* s = it->second.get()) s->PointerUp(it->first, {}, false);
    it = held_.erase(it);
  }
}

// Searches from the top down, and the first reachable widget takes the key: with two stacked
// dialogs that share a key, only the upper one reacts.
void UiSystem::PressShortcuts() {
  std::vector<Key> takenKeys;
  std::vector<GamepadButton> takenButtons;
  std::vector<Selectable*> pressed;
  for (auto it = placed_.rbegin(); it != placed_.rend(); ++it) {
    auto* shortcut = it->object->GetComponent<KeyShortcut>();
    if (!shortcut || !shortcut->isActiveAndEnabled()) continue;
    std::vector<Key> keys;
    std::vector<GamepadButton> buttons;
    if (!FreshPresses(*shortcut, takenKeys, takenButtons, keys, buttons)) continue;
    auto* widget = it->object->GetComponent<Selectable>();
    // The widget must be what a pointer at its centre would hit, so a covered one does not fire.
    // Its keys are then not marked as taken and stay free for widgets further down.
    if (!widget || !widget->interactable || WidgetAt(UiRectOf(*it->object).center()) != widget) continue;
    takenKeys.insert(takenKeys.end(), keys.begin(), keys.end());
    takenButtons.insert(takenButtons.end(), buttons.begin(), buttons.end());
    pressed.push_back(widget);
  }
  // Pressed after the search: a press may open or close screens.
  for (Selectable* widget : pressed) {
    const glm::vec2 centre = UiRectOf(widget->gameObject()).center();
    widget->PointerDown(kShortcutPointer, centre);
    widget->PointerUp(kShortcutPointer, centre, true);
  }
}

// The order matters: hit tests need this frame's rectangles, and widgets hidden since the last
// frame must let go before a release could reach them as a click.
void UiSystem::BeginFrame() {
  Layout();
  ReleaseLost();
  RoutePointers();
  PressShortcuts();
  BusyIndicator::Advance(Time::unscaledDeltaTime());
}

void UiSystem::Render() {
  drawn_.Clear();
  // Laid out again because objects may have changed since BeginFrame.
  Layout();
  // Floating labels have no canvas to take a scale from, so theirs comes from the window against
  // the 1280x720 reference.
  float windowScale = Canvas::ScaleFor({Screen::width(), Screen::height()}, {1280, 720}, 0.5f);
  const std::vector<TextMesh*>& labels = TextMesh::all();
  // Every label is laid out before anything is drawn: layout may grow the atlas.
  for (const Placed& p : placed_)
    for (Graphic* g : p.object->GetComponents<Graphic>())
      if (g->isActiveAndEnabled()) g->Prepare(UiRectOf(*p.object), p.scale);
  for (TextMesh* label : labels) label->Prepare(windowScale);
  TextMesh::KeepApart(labels);
  // Floating labels belong to the world: under every canvas.
  for (TextMesh* label : labels) label->Draw(drawn_);
  for (const Placed& p : placed_) {
    // Tints are refreshed before the object's graphics are drawn; parents come first in placed_,
    // so a target graphic on a child is also tinted in time.
    for (Selectable* s : p.object->GetComponents<Selectable>()) s->RefreshTint();
    for (Graphic* g : p.object->GetComponents<Graphic>())
      if (g->isActiveAndEnabled()) g->Draw(UiRectOf(*p.object), p.scale, drawn_);
    // Drawn after the field's own graphics, so the caret lies over them.
    if (auto* field = p.object->GetComponent<InputField>()) field->DrawCaret(p.scale, drawn_);
  }
  BusyIndicator::Draw(windowScale, drawn_);
  overlay_.Clear();
  // The batches are submitted in order. Without a RenderSystem they are built but go nowhere.
  batcher_.Rebatch(drawn_, overlay_);
  if (auto* renderer = Engine::Get().GetSystem<RenderSystem>())
    for (const OverlayBatch& b : overlay_.batches()) renderer->overlay().AddTriangles(b.image, b.vertices, b.clip);
}

}  // namespace tf
