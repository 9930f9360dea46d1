/*
 * One state shared by the whole process drives the spinner: Start and Stop switch it, Advance adds
 * time while it runs, and Draw works out the picture from that time alone. Stop keeps the time, so
 * the next Start resumes at the same bar; Reset returns it to zero.
 */
#include "platform/ui/BusyIndicator.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/Icons.h"

namespace tf {
namespace {

struct State {
  BusyStyle style = BusyStyle::Large;
  bool running = false;
  float time = 0;
};

State& Busy() {
  static State state;
  return state;
}

constexpr int kBars = 12;
constexpr float kTurnsPerSecond = 1.0f;

}  // namespace

void BusyIndicator::SetStyle(BusyStyle style) { Busy().style = style; }
BusyStyle BusyIndicator::style() { return Busy().style; }
void BusyIndicator::Start() { Busy().running = true; }
void BusyIndicator::Stop() { Busy().running = false; }
bool BusyIndicator::isRunning() { return Busy().running; }
void BusyIndicator::Reset() { Busy() = State{}; }

void BusyIndicator::Advance(float unscaledSeconds) {
  if (Busy().running) Busy().time += unscaledSeconds;
}

void BusyIndicator::Draw(float scale, OverlayList& out) {
  const State& s = Busy();
  if (!s.running || s.style == BusyStyle::DontShow) return;
  bool small = s.style == BusyStyle::Small || s.style == BusyStyle::InversedSmall;
  bool inversed = s.style == BusyStyle::InversedLarge || s.style == BusyStyle::InversedSmall;
  float radius = (small ? 24.0f : 48.0f) * scale;
  glm::vec2 centre{Screen::width() * 0.5f, Screen::height() * 0.5f};
  glm::vec3 shade = inversed ? glm::vec3(0.15f) : glm::vec3(1.0f);
  // The bright bar steps round once per turn; the others fade behind it.
  int lead = static_cast<int>(std::floor(s.time * kTurnsPerSecond * kBars)) % kBars;
  const Sprite& bar = Icons::Get(Icon::Bar);
  float len = radius * 0.45f, width = radius * 0.16f;
  std::vector<OverlayVertex> tris;
  for (int i = 0; i < kBars; ++i) {
    float angle = 6.2831853f * i / kBars;
    // With y pointing down, angle 0 is straight up and growing angles go clockwise.
    glm::vec2 dir{std::sin(angle), -std::cos(angle)}, side{-dir.y, dir.x};
    // Adding kBars keeps the remainder from going negative. The lead bar has age 0 and full alpha;
    // the one just ahead of it has age 11/12 and alpha of about 0.22.
    float age = static_cast<float>((lead - i + kBars) % kBars) / kBars;
    glm::vec4 col(shade, 1.0f - 0.85f * age);
    // Each bar covers the outer 45 percent of the radius, leaving the middle open.
    glm::vec2 a = centre + dir * (radius - len), b = centre + dir * radius;
    glm::vec2 p0 = a - side * width * 0.5f, p1 = a + side * width * 0.5f;
    glm::vec2 p2 = b + side * width * 0.5f, p3 = b - side * width * 0.5f;
    glm::vec2 u0 = bar.uvMin, u1 = bar.uvMax;
    OverlayVertex v0{p0, {u0.x, u0.y}, col}, v1{p1, {u1.x, u0.y}, col}, v2{p2, {u1.x, u1.y}, col},
        v3{p3, {u0.x, u1.y}, col};
    // Both triangles share the diagonal from v0 to v2.
    tris.insert(tris.end(), {v0, v1, v2, v0, v2, v3});
  }
  out.AddTriangles(bar.image.get(), tris);
}

}  // namespace tf
