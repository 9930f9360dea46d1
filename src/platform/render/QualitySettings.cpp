/*
 * Keeps the quality presets in one constant table and a single process-wide index into it.
 * SetQualityLevel moves the index and the getters look up their column at that row on the call, so
 * a change shows at the next read, with nothing to refresh or notify.
 */
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace tf {
namespace {

// The rows of kLevels fill these fields by position, so a new or moved field needs the same change
// in each row.
struct Level {
  const char* name;
  int shadowResolution;
  float shadowDistance;
  float drawDistance;
  float particleBudget;
  bool softShadows;
  float renderScale;
  float minRenderScale;
  float vegetationDensity;
  float lodDistanceScale;
};

// Level 0 for small devices, 1 for the rest, 2 for desktops.
constexpr std::array<Level, 3> kLevels{{
    {"Fast", 512, 50.0f, 160.0f, 0.5f, false, 0.75f, 0.5f, 0.5f, 0.6f},
    {"Good", 1024, 70.0f, 300.0f, 1.0f, false, 1.0f, 0.6f, 1.0f, 1.0f},
    {"Best", 2048, 110.0f, 600.0f, 1.0f, true, 1.0f, 1.0f, 1.0f, 1.0f},
}};

// Must stay a valid row, since the getters index kLevels with it directly.
int g_level = 1;

}  // namespace

int QualitySettings::levelCount() { return static_cast<int>(kLevels.size()); }
int QualitySettings::GetQualityLevel() { return g_level; }
// A level of 7 becomes 2 and -1 becomes 0.
void QualitySettings::SetQualityLevel(int level) { g_level = std::clamp(level, 0, levelCount() - 1); }
std::string QualitySettings::levelName() { return kLevels[g_level].name; }
int QualitySettings::shadowResolution() { return kLevels[g_level].shadowResolution; }
float QualitySettings::shadowDistance() { return kLevels[g_level].shadowDistance; }
float QualitySettings::drawDistance() { return kLevels[g_level].drawDistance; }
float QualitySettings::particleBudget() { return kLevels[g_level].particleBudget; }
bool QualitySettings::softShadows() { return kLevels[g_level].softShadows; }
float QualitySettings::renderScale() { return kLevels[g_level].renderScale; }
float QualitySettings::minRenderScale() { return kLevels[g_level].minRenderScale; }
float QualitySettings::vegetationDensity() { return kLevels[g_level].vegetationDensity; }
float QualitySettings::lodDistanceScale() { return kLevels[g_level].lodDistanceScale; }

}  // namespace tf
