/*
 * Checks a vehicle's tuning field by field and returns the first failure as text. One Check object
 * travels through the whole list and keeps the error; once that is set, the remaining checks do
 * nothing. The order of the calls therefore decides which of several bad fields gets named.
 */
#include "platform/vehicle/VehicleTuning.h"

#include <sstream>

namespace tf {
namespace {

struct Check {
  std::string error;
  void Positive(const char* field, float value) {
    // The test is negated so that NaN, which fails every comparison, is rejected as well; value <=
    // 0 would let it through.
    if (error.empty() && !(value > 0)) error = Describe(field, "must be > 0", value);
  }
  void Fraction(const char* field, float value) {
    if (error.empty() && !(value >= 0 && value <= 1)) error = Describe(field, "must be within 0..1", value);
  }
  void NotNegative(const char* field, float value) {
    if (error.empty() && !(value >= 0)) error = Describe(field, "must be >= 0", value);
  }
  // A mass of -5 reads "mass: must be > 0 (-5)".
  static std::string Describe(const char* field, const char* rule, float value) {
    std::ostringstream s;
    s << field << ": " << rule << " (" << value << ")";
    return s.str();
  }
};

}  // namespace

std::string VehicleTuning::Validate() const {
  Check c;
  c.Positive("mass", mass);
  c.Positive("bodySize.x", bodySize.x);
  c.Positive("bodySize.y", bodySize.y);
  c.Positive("bodySize.z", bodySize.z);
  c.Positive("wheelbase", wheelbase);
  c.Positive("trackWidth", trackWidth);
  c.NotNegative("cameraDistance", cameraDistance);
  // VehicleWheels divides road speed by this radius to get wheel spin, so zero must not pass.
  c.Positive("chassis.wheelRadius", chassis.wheelRadius);
  c.Positive("chassis.suspensionTravel", chassis.suspensionTravel);
  c.Positive("chassis.springRate", chassis.springRate);
  c.NotNegative("chassis.damperRate", chassis.damperRate);
  c.NotNegative("chassis.bumpStopRate", chassis.bumpStopRate);
  c.NotNegative("chassis.antiRollRate", chassis.antiRollRate);
  c.Positive("chassis.tyreGrip", chassis.tyreGrip);
  c.Positive("chassis.peakSlip", chassis.peakSlip);
  c.Fraction("chassis.slidingGrip", chassis.slidingGrip);
  c.Fraction("chassis.handbrakeRearGrip", chassis.handbrakeRearGrip);
  c.NotNegative("drive.engineTorque", drive.engineTorque);
  c.Positive("drive.maxspeed", drive.maxspeed);
  c.Positive("drive.driveRatio", drive.driveRatio);
  c.Fraction("drive.frontTorqueShare", drive.frontTorqueShare);
  c.Fraction("drive.torqueFadeStart", drive.torqueFadeStart);
  c.Positive("drive.reverseMaxSpeed", drive.reverseMaxSpeed);
  c.NotNegative("drive.brakeForce", drive.brakeForce);
  c.Fraction("drive.frontBrakeShare", drive.frontBrakeShare);
  c.NotNegative("drive.handbrakeForce", drive.handbrakeForce);
  c.Positive("drive.maxSteerAngle", drive.maxSteerAngle);
  c.Positive("drive.highSpeedSteerAngle", drive.highSpeedSteerAngle);
  c.Positive("drive.steerFadeSpeed", drive.steerFadeSpeed);
  c.Positive("drive.steerRate", drive.steerRate);
  c.NotNegative("drive.aeroDrag", drive.aeroDrag);
  c.NotNegative("drive.pushAcceleration", drive.pushAcceleration);
  c.NotNegative("drive.uprightAssist", drive.uprightAssist);
  c.Positive("drive.idleRpm", drive.idleRpm);
  c.Positive("drive.maxRpm", drive.maxRpm);
  c.Positive("drive.gears", static_cast<float>(drive.gears));
  // Compares two fields, so it waits until both have passed on their own; NaN is already ruled out
  // and a plain <= is enough. Equal values fail too: 900 idle with 900 maximum is reported against
  // drive.maxRpm.
  if (c.error.empty() && drive.maxRpm <= drive.idleRpm)
    c.error = Check::Describe("drive.maxRpm", "must exceed drive.idleRpm", drive.maxRpm);
  return c.error;
}

}  // namespace tf
