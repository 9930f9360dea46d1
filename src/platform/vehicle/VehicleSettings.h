// Process-wide settings of the vehicle package: which touch scheme steers and
// which effects are allowed. The game writes them from its stored choices and
// device class; vehicles and controls read them when they need them.
#pragma once

namespace tf {

struct VehicleSettings {
  enum class ControllerType { Mobile, Keyboard };

  ControllerType controllerType = ControllerType::Mobile;  // Keyboard: touch buttons are ignored
  bool useTiltSteering = false;    // steer from the accelerometer instead of the left/right buttons
  bool useSteeringWheel = false;   // steer from the on-screen wheel instead of the buttons
  bool noParticleEffects = false;  // dust and exhaust report nothing
  bool noSkidmarks = false;        // skid intensity reports nothing

  // The one instance, created on first use and kept for the process.
  static VehicleSettings& Get();
};

}  // namespace tf
