/*
 * Folds the commands of keyboard and gamepad, extra sources and touch controls into one set on
 * each Drive call. The folding order decides only the steering, since the other commands take the
 * maximum. The assist runs last and eases from its previous state, so it is stepped even when
 * nobody steers.
 */
#include "platform/vehicle/PlayerDriver.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/DrivingInput.h"
#include "platform/vehicle/MobileControls.h"

namespace tf {
namespace {

// Pedals: the strongest; steering: the first source that steers at all.
void Merge(VehicleControls& into, const VehicleControls& from) {
  into.throttle = std::max(into.throttle, from.throttle);
  into.brake = std::max(into.brake, from.brake);
  into.handbrake = std::max(into.handbrake, from.handbrake);
  // With keys at 0, a script at -0.4 and touch at 0.8, the result is -0.4.
  if (into.steer == 0.0f) into.steer = from.steer;
  into.nitroMultiplier = std::max(into.nitroMultiplier, from.nitroMultiplier);
}

VehicleControls FromAxes(const DrivingAxes& axes) {
  VehicleControls c;
  c.throttle = axes.throttle;
  c.brake = axes.brake;
  c.steer = axes.steer;
  c.handbrake = axes.handbrake;
  return c;
}

}  // namespace

void PlayerDriver::SetMobileControls(MobileControls* controls) { mobile_ = controls; }

void PlayerDriver::RemoveSource(const DrivingInputSource* source) { std::erase(sources_, source); }

VehicleControls PlayerDriver::Drive(VehicleController& vehicle) {
  // The scene is searched once, found or not; controls that appear later must be set through
  // SetMobileControls.
  if (!mobile_ && !searchedMobile_) {
    mobile_ = FindObjectOfType<MobileControls>();
    searchedMobile_ = true;
  }
  VehicleControls c;
  if (readKeyboardAndGamepad) Merge(c, FromAxes(DrivingInput::Read(false)));
  for (const DrivingInputSource* source : sources_) Merge(c, source->Read());
  if (MobileControls* mobile = mobile_.get(); mobile && mobile->isActiveAndEnabled()) Merge(c, mobile->Read());
  c.steer = steering.Steer(c.steer, vehicle, Time::fixedDeltaTime());
  return c;
}

}  // namespace tf
