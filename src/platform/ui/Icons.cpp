/*
 * Draws the icons from formulas into one shared image. Each shape function takes a point, with y
 * pointing down and the cell spanning about -1 to 1, and returns a signed distance that is
 * negative inside; parts are combined with Union, Intersect and Subtract. The first call to Get or
 * sheet rasterizes every entry into its grid cell and records its sprite, and later calls reuse
 * that sheet. The Icon value serves as index into both the entries and the sprites, so their order
 * must match.
 */
#include "platform/ui/Icons.h"

#include <array>
#include <cmath>
#include <vector>

#include "platform/ui/SdfShapes.h"

namespace tf {
namespace {

using glm::vec2;
using namespace sdf;

float Arrow(vec2 p) {
  // Subtracting a constant from a distance moves the outline outwards and rounds its corners;
  // other shapes here use the same trick.
  float head = Polygon(p, {{0.05f, -0.72f}, {0.78f, 0.0f}, {0.05f, 0.72f}}) - 0.05f;
  return Union(head, Box(p, {-0.32f, 0.0f}, {0.42f, 0.2f}, 0.06f));
}

float Lock(vec2 p) {
  float body = Box(p, {0, 0.3f}, {0.62f, 0.5f}, 0.14f);
  // p.y + 0.22 is negative above y = -0.22, so only the upper half of the ring remains. The legs
  // continue it downwards from the same height, at the same x and thickness.
  float arch = Intersect(Ring(p, {0, -0.22f}, 0.36f, 0.11f), p.y + 0.22f);
  float legs = Union(Segment(p, {-0.36f, -0.22f}, {-0.36f, 0.0f}, 0.11f),
                     Segment(p, {0.36f, -0.22f}, {0.36f, 0.0f}, 0.11f));
  float keyhole = Union(Circle(p, {0, 0.22f}, 0.13f), Box(p, {0, 0.42f}, {0.055f, 0.16f}, 0.03f));
  // The keyhole is cut last, from the finished union, so that no other part can fill it again.
  return Subtract(Union(body, Union(arch, legs)), keyhole);
}

float Grooves(vec2 p, int count, float top, float step, vec2 half) {
  // The huge start value means far outside, so the first Union simply yields the first box, and a
  // count of zero gives an empty shape.
  float d = 1e9f;
  // A corner radius equal to the half height makes the groove's ends fully round.
  for (int i = 0; i < count; ++i) d = Union(d, Box(p, {0, top + step * i}, half, half.y));
  return d;
}

float GasPedal(vec2 p) {
  // The five grooves lie at y = -0.52, -0.26, 0, 0.26 and 0.52, centred on the pedal.
  return Subtract(Box(p, {0, 0}, {0.42f, 0.84f}, 0.16f), Grooves(p, 5, -0.52f, 0.26f, {0.25f, 0.045f}));
}

float BrakePedal(vec2 p) {
  // Three grooves at y = -0.2, 0.05 and 0.3 are centred on this pedal's own middle, 0.05.
  return Subtract(Box(p, {0, 0.05f}, {0.8f, 0.52f}, 0.18f), Grooves(p, 3, -0.2f, 0.25f, {0.58f, 0.05f}));
}

float SteeringWheel(vec2 p) {
  float rim = Ring(p, {0, 0}, 0.78f, 0.12f);
  float spokes = Union(Segment(p, {0, 0.05f}, {-0.74f, 0.1f}, 0.1f),
                       Union(Segment(p, {0, 0.05f}, {0.74f, 0.1f}, 0.1f), Segment(p, {0, 0}, {0, 0.74f}, 0.1f)));
  float hub = Subtract(Circle(p, {0, 0.05f}, 0.24f), Circle(p, {0, 0.05f}, 0.08f));
  return Union(rim, Union(spokes, hub));
}

float Nitro(vec2 p) {
  float bottle = Union(Box(p, {0, 0.22f}, {0.38f, 0.62f}, 0.26f),
                       Union(Box(p, {0, -0.5f}, {0.15f, 0.16f}, 0.04f), Box(p, {0, -0.74f}, {0.26f, 0.09f}, 0.05f)));
  float bolt = Polygon(p,
                       {{0.1f, -0.2f}, {-0.22f, 0.3f}, {-0.02f, 0.3f}, {-0.1f, 0.68f}, {0.22f, 0.14f}, {0.02f, 0.14f}});
  return Subtract(bottle, bolt);
}

float Gun(vec2 p) {
  float ticks = 1e9f;
  for (vec2 d : {vec2(0, -1), vec2(0, 1), vec2(-1, 0), vec2(1, 0)})
    ticks = Union(ticks, Segment(p, d * 0.3f, d * 0.9f, 0.075f));
  return Union(Ring(p, {0, 0}, 0.58f, 0.075f), Union(ticks, Circle(p, {0, 0}, 0.1f)));
}

float Missile(vec2 p) {
  vec2 q = Rotate(p, 45.0f);  // drawn along +x, shown pointing up and right
  float body = Segment(q, {-0.5f, 0}, {0.3f, 0}, 0.17f);
  float nose = Polygon(q, {{0.28f, -0.17f}, {0.88f, 0}, {0.28f, 0.17f}});
  float fins = Union(Polygon(q, {{-0.05f, -0.12f}, {-0.5f, -0.46f}, {-0.66f, -0.46f}, {-0.52f, -0.12f}}),
                     Polygon(q, {{-0.05f, 0.12f}, {-0.52f, 0.12f}, {-0.66f, 0.46f}, {-0.5f, 0.46f}}));
  float flame = Polygon(q, {{-0.62f, -0.1f}, {-0.9f, 0}, {-0.62f, 0.1f}});
  fins = Union(fins, flame);
  // The band is taller than the body is thick, so subtracting it cuts a slit right across.
  float band = Box(q, {0.12f, 0}, {0.025f, 0.3f});
  return Subtract(Union(body, Union(nose, fins)), band);
}

std::vector<vec2> ShieldOutline() {
  std::vector<vec2> pts{{-0.72f, -0.74f}, {0.72f, -0.74f}};
  // Right side curves down to the point, mirrored for the left.
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i) {
    float t = static_cast<float>(i) / kSteps;
    vec2 a{0.72f, -0.2f}, c{0.7f, 0.5f}, b{0.0f, 0.9f};
    // A quadratic curve from a to b, pulled towards c: t = 0.5 gives (0.53, 0.425).
    pts.push_back((1 - t) * (1 - t) * a + 2 * (1 - t) * t * c + t * t * b);
  }
  // Going backwards keeps the points in order round the outline. It starts one step short because
  // the bottom point lies on the axis and would be doubled, and the offset of 2 skips the two top
  // corners.
  for (int i = kSteps - 1; i >= 0; --i) {
    vec2 m = pts[2 + static_cast<std::size_t>(i)];
    pts.push_back({-m.x, m.y});
  }
  return pts;
}

float Shield(vec2 p) {
  // Kept static so that the outline is built once and not for every point tested.
  static const std::vector<vec2> outline = ShieldOutline();
  float d = Polygon(p, outline) - 0.04f;
  // The second shape is negative where d lies between -0.215 and -0.125, which cuts a line that
  // follows the outline at a constant inset.
  return Subtract(d, std::abs(d + 0.17f) - 0.045f);
}

float Pause(vec2 p) {
  return Union(Box(p, {-0.3f, 0}, {0.15f, 0.64f}, 0.07f), Box(p, {0.3f, 0}, {0.15f, 0.64f}, 0.07f));
}

float Play(vec2 p) { return Polygon(p, {{-0.45f, -0.66f}, {0.7f, 0}, {-0.45f, 0.66f}}) - 0.07f; }

float Speaker(vec2 p) {
  return Union(Box(p, {-0.58f, 0}, {0.17f, 0.24f}, 0.05f),
               Polygon(p, {{-0.48f, -0.24f}, {-0.02f, -0.62f}, {-0.02f, 0.62f}, {-0.48f, 0.24f}}) - 0.03f);
}

float Sound(vec2 p) {
  // The wedge opens to the right from the centre and keeps only the part of the rings that faces
  // away from the speaker.
  float wedge = Polygon(p, {{0.0f, 0.0f}, {1.2f, -1.1f}, {1.2f, 1.1f}});
  float waves = Union(Ring(p, {0.02f, 0}, 0.38f, 0.07f), Ring(p, {0.02f, 0}, 0.68f, 0.07f));
  return Union(Speaker(p), Intersect(waves, wedge));
}

float SoundOff(vec2 p) {
  float cross = Union(Segment(p, {0.28f, -0.3f}, {0.8f, 0.3f}, 0.085f),
                      Segment(p, {0.28f, 0.3f}, {0.8f, -0.3f}, 0.085f));
  return Union(Speaker(p), cross);
}

float NoteHead(vec2 p, vec2 c) {
  // Dividing by the two radii turns the tilted ellipse into a unit circle. Scaling back by the
  // smaller radius gives a true distance only along the short axis, and an approximation
  // elsewhere.
  vec2 q = Rotate(p - c, -20.0f) / vec2(0.25f, 0.18f);
  return (glm::length(q) - 1.0f) * 0.18f;
}

float Music(vec2 p) {
  float heads = Union(NoteHead(p, {-0.42f, 0.52f}), NoteHead(p, {0.46f, 0.38f}));
  float stems = Union(Segment(p, {-0.2f, 0.5f}, {-0.2f, -0.5f}, 0.065f),
                      Segment(p, {0.68f, 0.36f}, {0.68f, -0.76f}, 0.065f));
  // The beam's ends at -0.265 and 0.745 are flush with the outer edges of the stems, -0.2 - 0.065
  // and 0.68 + 0.065.
  float beam = Polygon(p, {{-0.265f, -0.5f}, {0.745f, -0.82f}, {0.745f, -0.56f}, {-0.265f, -0.24f}});
  return Union(heads, Union(stems, beam));
}

float Coin(vec2 p) {
  std::vector<vec2> star;
  for (int i = 0; i < 10; ++i) {
    // Ten points 36 degrees apart alternate between radius 0.46 and 0.2, making a five-pointed
    // star whose first tip is at the top.
    float a = glm::radians(36.0f * i), r = i % 2 ? 0.2f : 0.46f;
    star.push_back({r * std::sin(a), -r * std::cos(a) + 0.02f});
  }
  float rim = Ring(p, {0, 0}, 0.66f, 0.045f);
  return Subtract(Subtract(Circle(p, {0, 0}, 0.86f), rim), Polygon(p, star));
}

float Close(vec2 p) {
  return Union(Segment(p, {-0.55f, -0.55f}, {0.55f, 0.55f}, 0.14f),
               Segment(p, {-0.55f, 0.55f}, {0.55f, -0.55f}, 0.14f));
}

float Check(vec2 p) {
  // The two strokes share the point (-0.18, 0.46), so they join without a gap.
  return Union(Segment(p, {-0.62f, 0.02f}, {-0.18f, 0.46f}, 0.14f),
               Segment(p, {-0.18f, 0.46f}, {0.66f, -0.46f}, 0.14f));
}

float RoundedSquare(vec2 p, float radius) { return Box(p, {0, 0}, {0.94f, 0.94f}, radius); }

struct Entry {
  std::string_view name;
  std::function<float(vec2)> shape;
};

// The array is sized by Icon::Count. An icon added without an entry here still compiles, but its
// shape is an empty function, and calling that throws.
const std::array<Entry, static_cast<std::size_t>(Icon::Count)>& Entries() {
  static const std::array<Entry, static_cast<std::size_t>(Icon::Count)> entries{{
      {"lock", Lock},
      {"arrow-left", [](vec2 p) { return Arrow(Rotate(p, 180.0f)); }},
      {"arrow-right", Arrow},
      {"arrow-up", [](vec2 p) { return Arrow(Rotate(p, 90.0f)); }},
      {"arrow-down", [](vec2 p) { return Arrow(Rotate(p, -90.0f)); }},
      {"gas-pedal", GasPedal},
      {"brake-pedal", BrakePedal},
      {"steering-wheel", SteeringWheel},
      {"nitro", Nitro},
      {"gun", Gun},
      {"missile", Missile},
      {"shield", Shield},
      {"pause", Pause},
      {"play", Play},
      {"sound", Sound},
      {"sound-off", SoundOff},
      {"music", Music},
      {"coin", Coin},
      {"close", Close},
      {"check", Check},
      {"circle",
       [](vec2 p) {
         return Circle(p, {0, 0}, 0.92f);
       }},
      {"bar",
       [](vec2 p) {
         // The half width of 0.3 stays just inside the middle third of the cell, which BuildSheet
         // crops to.
         return Box(p, {0, 0}, {0.3f, 0.92f}, 0.3f);
       }},
      {"panel", [](vec2 p) { return RoundedSquare(p, 0.5f); }},
      {"button", [](vec2 p) { return RoundedSquare(p, 0.7f); }},
  }};
  return entries;
}

struct Sheet {
  std::shared_ptr<OverlayImage> image = std::make_shared<OverlayImage>();
  std::array<Sprite, static_cast<std::size_t>(Icon::Count)> sprites;
};

const Sheet& BuildSheet() {
  // The static initialiser runs once, on first use, and the sheet then lasts until the process
  // ends.
  static const Sheet sheet = [] {
    Sheet s;
    constexpr int n = static_cast<int>(Icon::Count), cell = Icons::kCellSize, cols = Icons::kColumns;
    // Rounds up so that a partly filled last row still gets its space.
    int rows = (n + cols - 1) / cols;
    s.image->width = cols * cell;
    s.image->height = rows * cell;
    // Zero bytes leave everything outside the shapes transparent. Widening the first factor makes
    // the whole product use size_t.
    s.image->rgba.assign(static_cast<std::size_t>(s.image->width) * s.image->height * 4, 0);
    for (int i = 0; i < n; ++i) {
      glm::ivec2 origin{(i % cols) * cell, (i / cols) * cell};
      Rasterize(*s.image, origin, cell, Entries()[static_cast<std::size_t>(i)].shape);
      Sprite& sp = s.sprites[static_cast<std::size_t>(i)];
      // Each sprite shares ownership of the image, so a copied sprite keeps it alive.
      sp.image = s.image;
      sp.uvMin = glm::vec2(origin) / glm::vec2(s.image->width, s.image->height);
      sp.uvMax = glm::vec2(origin + cell) / glm::vec2(s.image->width, s.image->height);
    }
    ++s.image->version;
    // The bar is only the middle third of its cell, so it can be stretched along its length.
    Sprite& bar = s.sprites[static_cast<std::size_t>(Icon::Bar)];
    // A third of a cell, expressed as a fraction of the whole sheet's width, because UVs span the
    // sheet. Only x is cropped; the bar keeps its full height.
    float third = static_cast<float>(cell) / 3.0f / static_cast<float>(s.image->width);
    bar.uvMin.x += third;
    bar.uvMax.x -= third;
    // Nine-slice borders cover the rounded corners; drawn at double density.
    for (auto [icon, border] : {std::pair{Icon::Panel, 40.0f}, std::pair{Icon::Button, 52.0f}}) {
      Sprite& sp = s.sprites[static_cast<std::size_t>(icon)];
      sp.border = glm::vec4(border);
      sp.pixelsPerUnit = 2.0f;
    }
    return s;
  }();
  return sheet;
}

}  // namespace

// The index is not checked, so Icon::Count itself must not be passed.
const Sprite& Icons::Get(Icon icon) { return BuildSheet().sprites[static_cast<std::size_t>(icon)]; }

// Reads only the table of entries, so asking for a name does not build the sheet.
std::string_view Icons::Name(Icon icon) { return Entries()[static_cast<std::size_t>(icon)].name; }

std::shared_ptr<const OverlayImage> Icons::sheet() { return BuildSheet().image; }

}  // namespace tf
