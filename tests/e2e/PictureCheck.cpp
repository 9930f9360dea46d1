// Checks a screenshot of a windowed end-to-end run roughly, as the render
// tests check theirs: the sky where the sky is, HUD colours where the HUD is
// laid out. Regions are in the 1280x720 reference frame the UI is laid out
// in, so any window size works.
//   e2e_picture_check race-hud|startup FILE.png
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/ImageFile.h"

namespace {

using Colour = bool (*)(glm::vec3);

bool DaySky(glm::vec3 c) { return c.b > 0.55f && c.b > c.r && c.b >= c.g * 0.95f; }
bool NightSky(glm::vec3 c) { return c.b > c.r && c.b > c.g && c.b < 0.3f; }
bool Panel(glm::vec3 c) { return c.r < 0.35f && c.g < 0.35f && c.b < 0.4f && c.b >= c.r; }
bool White(glm::vec3 c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool Accent(glm::vec3 c) { return c.r > 0.9f && c.g > 0.4f && c.g < 0.65f && c.b < 0.25f; }
bool Green(glm::vec3 c) { return c.g > 0.5f && c.g > 2 * c.r && c.g > 2 * c.b; }
bool Red(glm::vec3 c) { return c.r > 0.6f && c.r > 2.5f * c.g && c.r > 2.5f * c.b; }

struct Region {
  const char* what;
  int x0, y0, x1, y1;  // reference frame, end exclusive
  Colour colour;
  float share;  // at least this share of the region's pixels
};

// The race HUD in the buttons steering scheme, during the first race level.
const std::vector<Region> kRaceHud = {
    {"daylight sky at the top", 800, 2, 1140, 40, DaySky, 0.8f},
    {"race clock panel", 500, 25, 560, 45, Panel, 0.9f},
    {"pause button panel", 1176, 30, 1190, 100, Panel, 0.9f},
    {"pause icon bars", 1202, 50, 1208, 80, White, 0.9f},
    {"left steering arrow", 95, 605, 120, 615, White, 0.9f},
    {"gas pedal", 1100, 500, 1240, 520, Green, 0.9f},
    {"brake pedal", 920, 550, 940, 680, Red, 0.9f},
};

// The consent screen on a first launch.
const std::vector<Region> kStartup = {
    {"night sky at the top", 0, 0, 1280, 30, NightSky, 0.9f},
    {"accept button", 700, 455, 850, 505, Accent, 0.9f},
    {"title in the accent colour", 60, 80, 600, 170, Accent, 0.15f},
};

const std::map<std::string, const std::vector<Region>*> kKinds = {{"race-hud", &kRaceHud}, {"startup", &kStartup}};

}  // namespace

int main(int argc, char** argv) {
  const auto kind = argc == 3 ? kKinds.find(argv[1]) : kKinds.end();
  if (kind == kKinds.end()) {
    std::fprintf(stderr, "usage: e2e_picture_check race-hud|startup FILE.png\n");
    return 2;
  }
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  std::string error;
  if (!tf::ImageFile::ReadPng(argv[2], width, height, rgba, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const float sx = width / 1280.0f, sy = height / 720.0f;
  int failures = 0;
  for (const Region& r : *kind->second) {
    int n = 0, hit = 0;
    for (int y = static_cast<int>(r.y0 * sy); y < static_cast<int>(r.y1 * sy); ++y)
      for (int x = static_cast<int>(r.x0 * sx); x < static_cast<int>(r.x1 * sx); ++x, ++n) {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        hit += r.colour(glm::vec3(p[0], p[1], p[2]) / 255.0f) ? 1 : 0;
      }
    const float share = n ? static_cast<float>(hit) / n : 0.0f;
    if (share < r.share) {
      std::fprintf(stderr, "%s: %s: %.0f%% of the pixels match, expected at least %.0f%%\n", argv[2], r.what,
                   share * 100, r.share * 100);
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
