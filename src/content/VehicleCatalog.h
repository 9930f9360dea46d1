// data/vehicles.json: the garage's race and combat line-ups (price, tuning,
// stat bars, looks) and the computer trucks, one per opponent index, with the
// engine-torque and top-speed tiers that the level number picks from.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "content/ContentErrors.h"

namespace tf {

struct VehicleLooks {
  glm::vec3 body{1.0f}, trim{0.2f};  // linear RGB 0..1
  std::string model;                 // body style: "pickup", "hauler", "monster", "buggy", "van"
  int wheels = 4;                    // 4 or 6
};

struct PlayerVehicle {
  std::string name;
  int price = 0;              // cash
  float mass = 2600;          // kg
  float engineTorque = 1600;  // N·m
  float maxspeed = 120;       // km/h
  float tyreGrip = 1.05f;     // peak friction coefficient on road
  float cameraDistance = 7;   // m behind, chase camera
  // Driving character 0..1: sets final drive, steering, slide grip and brakes.
  float topSpeed = 0, acceleration = 0, handling = 0, braking = 0;
  // The garage's stat bars 0..1 (top speed, acceleration, handling,
  // braking), from the truck's measured driving (truck_stats keeps them true).
  std::vector<float> bars;
  VehicleLooks looks;
};

struct OpponentVehicle {
  std::string name;
  int carNumber = 0;               // distinct per combat opponent (targeting)
  std::vector<float> torqueSpeed;  // N·m, tiers T[0..3]
  std::vector<float> topspeed;     // km/h, tiers S[0..1]
  VehicleLooks looks;
};

struct VehicleCatalog {
  std::vector<PlayerVehicle> race, combat;
  std::vector<OpponentVehicle> raceOpponents, combatOpponents;
};

VehicleCatalog ReadVehicleCatalog(const nlohmann::json& json, ContentErrors& errors);

}  // namespace tf
