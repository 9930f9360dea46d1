/*
 * Measures how a truck answers steering by simulating it at a fixed time step and analysing the
 * recorded motion. A Track owns the world, the truck and the scripted input; it is brought to
 * speed and then driven through timed steering steps, giving one sample per frame. Analyse cuts
 * those samples into one window per step and reduces them to a Response. Measure uses a new Track
 * for each manoeuvre, so no speed, heading or steering carries over.
 */
#include "HandlingRig.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"
#include "content/VehicleCatalog.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/PlayerDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/testing/TestTrack.h"

namespace tf::handling {
namespace {

constexpr float kStep = 0.02f;
constexpr float kG = 9.81f;
constexpr float kSmallChange = 0.03f;  // rad/s: a step the yaw rate hardly answers is not timed
constexpr float kSettleWindow = 1.5f;  // s: a step held this long is judged by where it settles

struct Sample {
  float t, yawRate, lateralG, heading;
};

struct SteerStep {
  float at, steer;
};

// Radians, 0 along +z and growing towards +x. It jumps between pi and -pi, so differences of two
// headings go through Unwrap.
float Heading(const Transform& t) { return std::atan2(t.forward().x, t.forward().z); }

// Brings an angle into -pi to pi: headings of 3.1 and -3.1 differ by 6.2, which becomes about
// -0.08, the short way round.
float Unwrap(float angle) {
  constexpr float kPi = 3.14159265f;
  while (angle > kPi) angle -= 2 * kPi;
  while (angle < -kPi) angle += 2 * kPi;
  return angle;
}

class Track {
 public:
  Track(const Template& recipe, const char* surface) {
    engine_.AddSystem(std::make_unique<PhysicsSystem>());
    TestTrackOptions flat;
    flat.gridSize = 401;
    flat.cellSize = 5;
    flat.hillHeight = flat.bumpHeight = 0;
    flat.propsBesideRoute = flat.waterVolumes = 0;
    flat.ramp = false;
    flat.surface = surface;
    TestTrack ground = BuildTestTrack(flat);
    truck_ = Instantiate(recipe, glm::vec3(0, ground.HeightAt(0, -900) + 0.8f, -900), glm::quat(1, 0, 0, 0));
    truck_->GetComponent<PlayerDriver>()->readKeyboardAndGamepad = false;
    truck_->GetComponent<PlayerDriver>()->AddSource(&input_);
    controller_ = truck_->GetComponent<VehicleController>();
    body_ = truck_->GetComponent<Rigidbody>();
  }
  // The driver was given a pointer to input_, and input_ is destroyed before engine_, so the
  // source is taken out here, while both still exist.
  ~Track() { truck_->GetComponent<PlayerDriver>()->RemoveSource(&input_); }

  // Settles, then drives straight up to `kmh`.
  void ReachSpeed(float kmh) {
    Hold(1.0f, kmh);
    // Stops 1 km/h short because the throttle fades as the target nears: at 1 km/h below, it is
    // only 0.25. After 40 s the run goes on at whatever speed was reached.
    for (float t = 0; t < 40 && controller_->currentSpeed() < kmh - 1; t += kStep) Frame(kmh);
    Hold(1.5f, kmh);
  }
  void Hold(float seconds, float kmh) {
    for (float t = 0; t < seconds; t += kStep) Frame(kmh);
  }
  // Runs the steps (held to the end) for `seconds`, or until `done`.
  std::vector<Sample> Drive(
      const std::vector<SteerStep>& steps, float seconds, float kmh,
      const std::function<bool()>& done = [] { return false; }) {
    std::vector<Sample> out;
    glm::vec3 lastVelocity = body_->velocity();
    for (float t = 0; t < seconds && !done(); t += kStep) {
      // A later step overwrites an earlier one, so steps must be listed by rising time. The
      // tolerance keeps a step from coming one frame late when the summed t falls just under its
      // time.
      for (const SteerStep& s : steps)
        if (t + 1e-4f >= s.at) input_.values.steer = s.steer;
      Frame(kmh);
      glm::vec3 v = body_->velocity();
      float lateral = glm::dot((v - lastVelocity) / kStep, truck_->transform().right()) / kG;
      lastVelocity = v;
      out.push_back({t + kStep, body_->angularVelocity().y, lateral, Heading(truck_->transform())});
    }
    input_.values.steer = 0;
    return out;
  }
  float heading() const { return Heading(truck_->transform()); }

 private:
  // One frame with the throttle holding `kmh`.
  void Frame(float kmh) {
    float error = kmh - controller_->currentSpeed();
    // Full throttle from 4 km/h below the target; the brake comes in only beyond 6 km/h above it,
    // starting at 0.6, and in between the truck coasts.
    input_.values.throttle = std::clamp(error / 4.0f, 0.0f, 1.0f);
    input_.values.brake = error < -6 ? std::clamp(-error / 10.0f, 0.0f, 1.0f) : 0.0f;
    engine_.RunFrame(kStep);
  }

  Engine engine_;
  DrivingInputValues input_;
  GameObject* truck_ = nullptr;
  VehicleController* controller_ = nullptr;
  Rigidbody* body_ = nullptr;
};

float PeakLateralG(const std::vector<Sample>& samples) {
  float peak = 0;
  for (size_t i = 2; i + 2 < samples.size(); ++i) {
    float mean = 0;
    for (size_t j = i - 2; j <= i + 2; ++j) mean += samples[j].lateralG;  // contact jitter averaged out
    peak = std::max(peak, std::fabs(mean / 5));
  }
  return peak;
}

// The delay and overshoot of each steering step, the worst of them kept.
Response Analyse(const std::vector<Sample>& samples, const std::vector<SteerStep>& steps) {
  Response r;
  r.lateralG = PeakLateralG(samples);
  for (size_t i = 0; i < steps.size(); ++i) {
    float from = steps[i].at, to = i + 1 < steps.size() ? steps[i + 1].at : samples.back().t;
    std::vector<Sample> window;
    for (const Sample& s : samples)
      if (s.t > from && s.t <= to) window.push_back(s);
    if (window.size() < 5) continue;
    float start = window.front().yawRate;
    // Slalom steps held for 1 s are judged by their peak, while the final centring, held for 2 s,
    // is judged by the mean of its last half second.
    bool settles = to - from >= kSettleWindow;
    float target = window.front().yawRate;
    if (settles) {
      float sum = 0;
      int n = 0;
      for (const Sample& s : window)
        if (s.t > to - 0.5f) sum += s.yawRate, ++n;
      target = sum / static_cast<float>(n);
    } else {
      for (const Sample& s : window)
        if (std::fabs(s.yawRate - start) > std::fabs(target - start)) target = s.yawRate;
    }
    float change = target - start;
    if (std::fabs(change) < kSmallChange) continue;
    // Dividing by the signed change serves both directions: from -0.4 to 0.6 the change is 1, and
    // 63 % is reached at 0.23.
    for (const Sample& s : window)
      if ((s.yawRate - start) / change >= 0.63f) {
        r.delay63 = std::max(r.delay63, s.t - from);
        break;
      }
    if (!settles) continue;
    for (const Sample& s : window) r.overshoot = std::max(r.overshoot, (s.yawRate - target) / change);
  }
  return r;
}

}  // namespace

Report Measure(const Template& recipe, const char* surface) {
  Report report;
  // The same steering from a fresh start at 60 km/h.
  auto at60 = [&](const std::vector<SteerStep>& steps, float seconds) {
    Track track(recipe, surface);
    track.ReachSpeed(60);
    return Analyse(track.Drive(steps, seconds, 60), steps);
  };
  report.step = at60({{0, 1}, {3, 0}}, 5);
  report.halfStick = at60({{0, 0.5f}, {3, 0}}, 5);
  report.slalom = at60({{0, 1}, {1, -1}, {2, 1}, {3, -1}, {4, 0}}, 6);
  {
    Track track(recipe, surface);
    track.ReachSpeed(70);
    float heading = track.heading();
    std::vector<SteerStep> steps{{0, 1}, {0.5f, -1}, {1.0f, 0}};
    std::vector<Sample> samples = track.Drive(steps, 3.0f, 70);
    report.laneChange = Analyse(samples, steps);
    report.laneChangeHeading = std::fabs(glm::degrees(Unwrap(samples.back().heading - heading)));
  }
  {
    Track track(recipe, surface);
    track.ReachSpeed(35);
    float heading = track.heading();
    std::vector<SteerStep> steps{{0, -1}};
    // 3.1 rad is about 178 degrees. The unwrapped angle folds back at pi, so a limit at pi itself
    // could be stepped over between two frames.
    auto turned = [&] { return std::fabs(Unwrap(track.heading() - heading)) >= 3.1f; };
    std::vector<Sample> samples = track.Drive(steps, 15, 35, turned);
    report.hairpin = Analyse(samples, steps);
    report.hairpinSeconds = samples.empty() ? 0 : samples.back().t;
  }
  return report;
}

// Names are taken in the order of catalog.race, and callers use one index for both names and
// templates.raceCars. A missing or malformed file makes the JSON parse throw.
LineUp LoadLineUp(const std::string& dataDir) {
  std::ifstream file(dataDir + "/vehicles.json");
  std::vector<std::string> problems;
  ContentErrors errors(problems, dataDir + "/vehicles.json");
  VehicleCatalog catalog = ReadVehicleCatalog(nlohmann::json::parse(file), errors);
  LineUp lineUp;
  for (const PlayerVehicle& v : catalog.race) lineUp.names.push_back(v.name);
  lineUp.templates = MakeTruckTemplates(catalog);
  return lineUp;
}

}  // namespace tf::handling
