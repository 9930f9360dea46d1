// A floating text label at a point in the 3D world (names over trucks,
// score pop-ups): the label is drawn in the overlay at the point's screen
// position (projected with Camera::main()), placed on it per the alignment
// (by default centred above it), and hidden behind the camera. An outline
// keeps it readable over any ground, snow included. Labels that keep apart
// (rank labels over trucks) never pile up: nearer ones keep their place and
// farther ones are lifted clear of them, and far ones fade out.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/render/Overlay.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransform.h"

namespace tf {

class TextMesh final : public Component, public TextLabel {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}

  float fontSize = 28.0f;  // in 1280x720 reference pixels, scaled with the window
  glm::vec4 color{1.0f};
  glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.85f};
  float outlineWidth = 0.0f;  // reference pixels around each letter; 0 draws none
  glm::vec3 offset{0.0f};     // from the object's position, world units
  bool keepApart = false;
  float fadeFrom = 0, fadeTo = 0;  // m from the camera over which the label fades out; equal: never fades
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Bottom;

  const std::string& text() const override { return text_; }
  void SetText(std::string text) override { text_ = std::move(text); }
  void SetDirection(TextDirection direction) override { direction_ = direction; }
  TextDirection direction() const { return direction_; }

  // For the UiSystem: projects the point with Camera::main() and lays the
  // label out (`scale`: window pixels per reference pixel); then draws it.
  // Without a camera, or behind it, the label draws nothing.
  void Prepare(float scale);
  void Draw(OverlayList& out) const;
  // Window position of the label's anchor point (valid after Prepare when visible()).
  glm::vec2 screenPosition() const { return screen_; }
  bool visible() const { return visible_; }
  // Window rectangle the drawn letters cover (valid after Prepare when visible()).
  UiRect rect() const;
  // After every label is prepared: lifts each label that keeps apart until it
  // overlaps none nearer to the camera.
  static void KeepApart(const std::vector<TextMesh*>& labels);
  // Every enabled floating label on an active object.
  static const std::vector<TextMesh*>& all();

  ~TextMesh() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string text_;
  TextDirection direction_ = TextDirection::Auto;
  TextBlock block_;
  glm::vec2 screen_{0.0f};
  float outlinePixels_ = 0.0f;
  float depth_ = 0.0f;  // from the camera
  float alpha_ = 1.0f;  // the distance fade
  bool visible_ = false;
};

}  // namespace tf
