/*
 * Switches an AIDriver on the "playercar" object on or off, from a script command or from code.
 * The registered command checks its one argument, RunAutopilot turns it into a bool, and
 * SetAutopilot does the work. Failures travel back as text, with an empty string meaning success,
 * and RunAutopilot turns that text into the script error.
 */
#include "platform/vehicle/AutopilotCommand.h"

#include <limits>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/vehicle/AIDriver.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WaypointContainer.h"

namespace tf {
namespace {

constexpr const char* kPlayerTruck = "playercar";

// Ranks routes by their closest waypoint, height included, not by the line between waypoints.
// Routes without waypoints are skipped; null means none was left.
WaypointContainer* NearestRoute(const glm::vec3& point) {
  WaypointContainer* best = nullptr;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (WaypointContainer* route : FindObjectsOfType<WaypointContainer>()) {
    if (route->count() == 0) continue;
    float distance = glm::length(route->position(route->Nearest(point)) - point);
    if (distance < bestDistance) {
      bestDistance = distance;
      best = route;
    }
  }
  return best;
}

ScriptStatus RunAutopilot(ScriptCall& call) {
  std::string why = SetAutopilot(call.args[0] == "on");
  if (why.empty()) return ScriptStatus::Done;
  call.error = "autopilot: " + std::move(why);
  return ScriptStatus::Failed;
}

}  // namespace

std::string SetAutopilot(bool on) {
  GameObject* truck = Engine::Get().Find(kPlayerTruck);
  if (!truck || !truck->GetComponent<VehicleController>())
    return std::string("no truck named '") + kPlayerTruck + "' in the scene";
  auto* autopilot = truck->GetComponent<AIDriver>();
  // Off succeeds even when no AIDriver was ever added; an existing one stays on the truck,
  // disabled, for the next "on".
  if (!on) {
    if (autopilot) autopilot->SetEnabled(false);
    return "";
  }
  WaypointContainer* route = NearestRoute(truck->transform().position());
  if (!route) return "the scene has no waypoint route";
  // Added only once a route is known, so a failed call leaves the truck unchanged. A repeated "on"
  // joins afresh, which resets waypoint and lap progress.
  if (!autopilot) autopilot = truck->AddComponent<AIDriver>();
  autopilot->JoinRoute(route);
  autopilot->SetEnabled(true);
  return "";
}

void RegisterAutopilotCommand() {
  ScriptCommand command;
  command.usage = "autopilot on|off";
  command.minArgs = command.maxArgs = 1;
  command.validate = [](const std::vector<std::string>& args) -> std::string {
    if (args[0] == "on" || args[0] == "off") return "";
    return "autopilot: expected on or off, got '" + args[0] + "'";
  };
  command.run = RunAutopilot;
  ScriptRegistry::Register("autopilot", std::move(command));
}

}  // namespace tf
