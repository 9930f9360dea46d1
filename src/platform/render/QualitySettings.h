// The graphics quality level the game picks from the device (0 lowest).
// Each level fixes shadow map size and reach, the draw distance for props,
// the particle budget, the render scale, how many plants a level grows and
// how near their cheap far models take over; the renderer reads them every
// frame, the level builder when it plants.
#pragma once

#include <string>

namespace tf {

class QualitySettings {
 public:
  static int levelCount();
  static int GetQualityLevel();
  // Clamped to 0..levelCount()-1.
  static void SetQualityLevel(int level);
  static std::string levelName();

  static int shadowResolution();  // shadow map texels per side
  static float shadowDistance();  // metres from the camera that cast and receive shadows
  static float drawDistance();    // renderers further than this are skipped
  static float particleBudget();  // multiplies emission rates and bursts
  static bool softShadows();
  // The 3D scene's resolution as a share of the window's (the overlay stays
  // sharp): the most it draws at. With dynamic resolution the renderer goes as
  // low as minRenderScale() while frames run over budget.
  static float renderScale();
  static float minRenderScale();
  // Share of the plants a location's density asks for (read when a level is built).
  static float vegetationDensity();
  // Multiplies the distance where a renderer's far model takes over.
  static float lodDistanceScale();
};

}  // namespace tf
