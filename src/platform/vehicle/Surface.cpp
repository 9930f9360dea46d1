/*
 * Looks up tyre grip, rolling resistance and dust for a ground surface in one constant table, by
 * scanning for names and by direct index for Surface values.
 */
#include "platform/vehicle/Surface.h"

#include <array>

namespace tf {
namespace {

struct SurfaceEntry {
  Surface surface;
  const char* name;
  SurfaceProperties properties;
};

// Rows must follow the order of the Surface enum, because its value is the index.
constexpr std::array<SurfaceEntry, 7> kSurfaces{{
    {Surface::Road, "road", {1.00f, 0.015f, 0.1f}},
    {Surface::Dirt, "dirt", {0.85f, 0.030f, 1.0f}},
    {Surface::Grass, "grass", {0.75f, 0.040f, 0.3f}},
    {Surface::Snow, "snow", {0.50f, 0.050f, 0.8f}},
    {Surface::Sand, "sand", {0.65f, 0.090f, 1.0f}},
    {Surface::Mud, "mud", {0.55f, 0.110f, 0.6f}},
    {Surface::Ice, "ice", {0.25f, 0.015f, 0.0f}},
}};

}  // namespace

// The match is exact, including case, so "Road" gives Dirt.
Surface SurfaceFromName(std::string_view materialName) {
  for (const SurfaceEntry& e : kSurfaces)
    if (materialName == e.name) return e.surface;
  return Surface::Dirt;
}

const SurfaceProperties& PropertiesOf(Surface surface) { return kSurfaces[static_cast<size_t>(surface)].properties; }

const char* NameOf(Surface surface) { return kSurfaces[static_cast<size_t>(surface)].name; }

}  // namespace tf
