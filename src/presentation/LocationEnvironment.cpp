/*
 * Sets up light, rain and sky for the level being played, and hands the sky script what it needs
 * for all locations. Build resets the render settings, creates the sun and rain objects, applies
 * the played level's location, then fills the script's skies and level groups. The objects are
 * created under the given root, and the returned struct gives access to them.
 */
#include "presentation/LocationEnvironment.h"

#include "content/LocationAtmosphere.h"
#include "content/LocationLooks.h"
#include "platform/render/RenderSettings.h"

namespace tf {
namespace {

const Location* LocationAt(const ContentLibrary& content, int index) {
  const auto& all = content.locations().locations;
  // An index outside the list gives null instead of a bad reference; the callers here check for
  // that.
  return index >= 0 && index < static_cast<int>(all.size()) ? &all[static_cast<size_t>(index)] : nullptr;
}

std::shared_ptr<Material> SkyOf(const ContentLibrary& content, int index) {
  const Location* l = LocationAt(content, index);
  return l ? LocationLooks::Sky(*l) : nullptr;
}

// The script's level group for a location index (0 forest, 1 snow, 2 desert, 3 rain, 4 night).
std::vector<Ref<GameObject>>* GroupOf(RandomSkyScript& sky, int location) {
  switch (location) {
    case 0: return &sky.ForestLevels;
    case 1: return &sky.SnowLevels;
    case 2: return &sky.DesertLevels;
    case 3: return &sky.ForestRainLevels;
    case 4: return &sky.ForestNightLevels;
    // A level with an unknown location joins no group.
    default: return nullptr;
  }
}

}  // namespace

LocationEnvironment LocationEnvironment::Build(GameObject& root, const std::vector<Ref<GameObject>>& levels,
                                               const ContentLibrary& content, int played) {
  LocationEnvironment env;
  // Must come first, as a later reset would undo the sun and atmosphere set below.
  RenderSettings::Reset();
  env.sun = GameObject::Create("directionalLight", &root.transform())->AddComponent<Light>();
  RenderSettings::sun = env.sun;
  env.rain = GameObject::Create("Rainobj", &root.transform());
  env.rainEffect = env.rain->AddComponent<RainEffect>();
  // Rain starts switched off; the object is handed to the sky script below. Its intensity can
  // still be set while it is inactive.
  env.rain->SetActive(false);
  const LevelContent* level = content.level(played);
  // If the level or its location is not found, the light and rain keep their initial values.
  if (const Location* l = level ? LocationAt(content, level->location) : nullptr) {
    LocationAtmosphere::Apply(*l, env.sun);
    // The device class may lower it later (GManger's quality settings).
    env.rainEffect->intensity = static_cast<float>(l->rainIntensity);
  }

  env.sky = GameObject::Create("RandomSkyScript", &root.transform())->AddComponent<RandomSkyScript>();
  RandomSkyScript& sky = *env.sky;
  // The script's sky slots do not follow the location indices: slots 1 to 5 take snow, desert,
  // night, forest and rain. A location missing from the content leaves its slot null.
  sky.skybox1 = SkyOf(content, 1);
  sky.skybox2 = SkyOf(content, 2);
  sky.skybox3 = SkyOf(content, 4);
  sky.skybox4 = SkyOf(content, 0);
  sky.skybox5 = SkyOf(content, 3);
  sky.Rain = env.rain;
  sky.directionalLight = env.sun;
  for (size_t n = 0; n < levels.size(); ++n) {
    // The position in the list is used as the level number, so the list must be in the content's
    // level order. Entries without content are left out of the groups.
    const LevelContent* l = content.level(static_cast<int>(n));
    if (auto* group = l ? GroupOf(sky, l->location) : nullptr) group->push_back(levels[n]);
  }
  return env;
}

}  // namespace tf
