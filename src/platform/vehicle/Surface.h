// Ground surfaces the tyres know, picked by the PhysicsMaterial name of the
// collider under a wheel. Grip scales the tyre's friction; drag is rolling
// resistance as a fraction of the wheel load; dust drives the dust effect. Unknown or missing names drive
// like packed dirt, so untagged level geometry stays drivable.
#pragma once

#include <string_view>

namespace tf {

enum class Surface { Road, Dirt, Grass, Snow, Sand, Mud, Ice };

struct SurfaceProperties {
  float grip;               // friction multiplier; road = 1
  float rollingResistance;  // force / load; road ~0.015, mud ~0.1
  float dust;               // 0..1, how much a rolling tyre throws up
};

// The surface for a material name ("road", "dirt", ...); Dirt when unknown.
Surface SurfaceFromName(std::string_view materialName);
const SurfaceProperties& PropertiesOf(Surface surface);
const char* NameOf(Surface surface);

}  // namespace tf
