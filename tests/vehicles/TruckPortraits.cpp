// Draws every truck of the race line-up and of the computer opponents (or,
// with "combat", of the combat line-up) on a dirt pad from three angles (front
// three-quarter, the chase camera's view from behind, the side) to
// <out>/<name>_<angle>.png, and a contact sheet of all of them, a row a
// truck, to <out>.png.
// Run under a display (Xvfb with software GL will do):
//   xvfb-run -a -s "-screen 0 1280x720x24" truck_portraits docs/trucks data [combat]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/VehicleCatalog.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SkyPresets.h"
#include "platform/render/TextureGenerator.h"
#include "scenes/TruckTemplates.h"

namespace {

using namespace tf;
namespace fs = std::filesystem;

// Every frame advances the same fixed time, so the settling does not depend on how fast the
// machine draws.
constexpr float kFrame = 1.0f / 60.0f;

// The name ends the picture's file name. The offset is in world axes, which works as a view of the
// truck because each one is placed without rotation.
struct Angle {
  const char* name;
  glm::vec3 offset;  // of the camera from the truck's centre
};
// Front three-quarter; from behind and above, as the chase camera sees it; the left side.
constexpr Angle kAngles[] = {{"front", {5.6f, 2.2f, 6.4f}},
                             {"chase", {-1.6f, 2.6f, -8.2f}},
                             {"side", {-8.4f, 1.0f, 0.4f}}};

// Sets up the light, sky and ground that all the pictures share. The reset comes first, as it
// would otherwise undo the sun, skybox and fog set below.
void BuildStage() {
  RenderSettings::Reset();
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({42, 140, 0});
  auto* light = sun->AddComponent<Light>();
  light->intensity = 1.1f;
  light->color = {1.0f, 0.95f, 0.86f, 1};
  light->shadowStrength = 0.75f;
  // Levels count from 0, so the last index is one less than their number.
  QualitySettings::SetQualityLevel(QualitySettings::levelCount() - 1);
  RenderSettings::sun = light;
  RenderSettings::skybox = SkyPresets::ClearDay();
  RenderSettings::fog = false;
  GameObject* ground = GameObject::Create("Ground");
  // A box 1 high centred at -0.5 has its top at 0, level with the visible pad, so the tyres rest
  // on the dirt that is drawn.
  ground->transform().SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
  auto dirt = std::make_shared<Material>("Dirt");
  dirt->SetMainTexture(TextureGenerator::Noise(256, {0.42f, 0.34f, 0.24f, 1}, {0.6f, 0.5f, 0.36f, 1}, 12, 7));
  dirt->SetTextureScale("_MainTex", {6, 6});
  GameObject* pad = GameObject::Create("Pad");
  pad->transform().SetPosition({0, 0, 0});
  pad->AddComponent<MeshRenderer>(MeshBuilder::Plane({60, 60}, 12, 12), dirt);
}

// The camera gets no position here; main moves it for each picture.
Camera* BuildCamera() {
  GameObject* cam = GameObject::Create("MainCamera");
  auto* camera = cam->AddComponent<Camera>();
  camera->fieldOfView = 38;
  return camera;
}

// The screenshot is asked for first and the frame run after it, so the error can only be read once
// that frame is done. Returns false after printing the error.
bool Shoot(Engine& engine, RenderSystem& renderer, const std::string& path) {
  renderer.SaveScreenshot(path);
  engine.RunFrame(kFrame);
  if (!renderer.lastScreenshotError().empty()) {
    std::fprintf(stderr, "truck_portraits: %s\n", renderer.lastScreenshotError().c_str());
    return false;
  }
  return true;
}

// Tiles the pictures into a sheet of `columns`, each scaled down by kShrink.
bool WriteSheet(const std::vector<std::string>& pictures, const std::string& path, int columns) {
  constexpr int kShrink = 3;
  // Each read overwrites w and h, and the last values serve for every tile, so all the pictures
  // must have the same size.
  int w = 0, h = 0;
  std::vector<std::vector<std::uint8_t>> images;
  for (const std::string& p : pictures) {
    std::vector<std::uint8_t> rgba;
    std::string error;
    if (!ImageFile::ReadPng(p, w, h, rgba, error)) {
      std::fprintf(stderr, "truck_portraits: %s\n", error.c_str());
      return false;
    }
    images.push_back(std::move(rgba));
  }
  // The division drops the remainder: a picture 1280 wide gives tiles of 426, and its last 2 pixel
  // columns are left out.
  int tw = w / kShrink, th = h / kShrink;
  // Rounds up so that a part-filled last row still gets its place: 7 pictures in 3 columns give (7
  // + 2) / 3 = 3 rows.
  int rows = (static_cast<int>(images.size()) + columns - 1) / columns;
  // Filled with 255 in all four channels, so cells without a picture stay opaque white.
  std::vector<std::uint8_t> sheet(static_cast<size_t>(tw * columns) * th * rows * 4, 255);
  for (size_t i = 0; i < images.size(); ++i) {
    // Places the tiles row by row: with 3 columns, picture 4 goes to column 1 of row 1, both
    // counted from 0.
    int ox = static_cast<int>(i) % columns * tw, oy = static_cast<int>(i) / columns * th;
    for (int y = 0; y < th; ++y)
      for (int x = 0; x < tw; ++x)
        for (int c = 0; c < 4; ++c) {
          int sum = 0;
          // One index walks the 3 by 3 block of source pixels behind each sheet pixel: d = 5 is
          // row 1, column 2 of the block.
          for (int d = 0; d < kShrink * kShrink; ++d)
            sum +=
                images[i][((static_cast<size_t>(y) * kShrink + d / kShrink) * w + x * kShrink + d % kShrink) * 4 + c];
          // The mean always fits a byte: nine samples of 255 add up to 2295, and a ninth of that
          // is 255.
          sheet[((static_cast<size_t>(oy + y)) * tw * columns + ox + x) * 4 + c] = static_cast<std::uint8_t>(
              sum / (kShrink * kShrink));
        }
  }
  std::string error;
  if (ImageFile::WritePng(path, tw * columns, th * rows, sheet, error)) return true;
  std::fprintf(stderr, "truck_portraits: %s\n", error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out = argc > 1 ? argv[1] : "docs/trucks";
  fs::path data = argc > 2 ? argv[2] : "data";
  std::ifstream file(data / "vehicles.json");
  if (!file) {
    std::fprintf(stderr, "truck_portraits: cannot read %s\n", (data / "vehicles.json").c_str());
    return 1;
  }
  std::vector<std::string> problems;
  ContentErrors errors(problems, (data / "vehicles.json").string());
  VehicleCatalog catalog = ReadVehicleCatalog(nlohmann::json::parse(file), errors);
  // Problems in the catalogue are printed but do not stop the run.
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  TruckTemplates templates = MakeTruckTemplates(catalog);
  struct Shot {
    std::string name;
    Template recipe;
  };
  std::vector<Shot> shots;
  const bool combat = argc > 3 && std::string(argv[3]) == "combat";
  const auto& players = combat ? catalog.combat : catalog.race;
  const auto& opponents = combat ? catalog.combatOpponents : catalog.raceOpponents;
  const auto& playerTrucks = combat ? templates.combatCars : templates.raceCars;
  const auto& opponentTrucks = combat ? templates.EnemiesList : templates.enemyRaceCars;
  // Names and templates are paired by index, so the templates must be in the catalogue's order.
  for (size_t i = 0; i < playerTrucks.size(); ++i) shots.push_back({players[i].name, playerTrucks[i]});
  for (size_t i = 0; i < opponentTrucks.size(); ++i)
    shots.push_back({"opponent " + opponents[i].name, opponentTrucks[i]});

  Engine engine;
  engine.AddSystem(std::make_unique<PhysicsSystem>());
  auto* renderer = static_cast<RenderSystem*>(engine.AddSystem(std::make_unique<RenderSystem>()));
  // Whether there is a display is known only once the render system exists. Stopping here leaves
  // no empty output folder behind.
  if (renderer->headless()) {
    std::fprintf(stderr, "truck_portraits: no display: %s\n", renderer->startError().c_str());
    return 1;
  }
  fs::create_directories(out);
  BuildStage();
  Camera* camera = BuildCamera();
  std::vector<std::string> pictures;
  for (const Shot& shot : shots) {
    GameObject* truck = Instantiate(shot.recipe, glm::vec3(0, 0.6f, 0), Transform::EulerToQuat({0, 0, 0}));
    // The truck starts 0.6 above the ground; 90 frames of 1/60 s give it 1.5 s to drop and come to
    // rest. The centre is measured afterwards, so the camera aims at the resting height.
    for (int i = 0; i < 90; ++i) engine.RunFrame(kFrame);  // settle on the springs
    glm::vec3 centre = truck->transform().position() + glm::vec3(0, 1.0f, 0);
    std::string name = shot.name;
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold. "opponent Rusty" would become "opponent_rusty".
    for (char& c : name) c = c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Angle& angle : kAngles) {
      camera->transform().SetPosition(centre + angle.offset);
      camera->transform().LookAt(centre);
      std::string path = (out / (name + "_" + angle.name + ".png")).string();
      engine.RunFrame(kFrame);
      if (!Shoot(engine, *renderer, path)) return 1;
      std::printf("%s\n", path.c_str());
      pictures.push_back(path);
    }
    // The frame runs before the next truck is placed on the same spot.
    Destroy(truck);
    engine.RunFrame(kFrame);
  }
  // The sheet lands beside the folder, not in it: docs/trucks gives docs/trucks.png.
  std::string sheet = out.string() + ".png";
  // Pictures were added truck by truck in the order of kAngles, so as many columns as angles puts
  // each truck on a row of its own.
  if (!WriteSheet(pictures, sheet, static_cast<int>(std::size(kAngles)))) return 1;
  std::printf("%s\n", sheet.c_str());
  return 0;
}
