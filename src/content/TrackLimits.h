// What a heavy truck can drive, shared by the level checks and the level
// generator (which aims well inside these bounds).
#pragma once

namespace tf::track_limits {

constexpr double kMinTurnRadius = 15.0;          // m; a 4.6 m truck at walking pace
constexpr double kMaxGrade = 0.18;               // rise over run
constexpr double kMinRouteLength = 300.0;        // m
constexpr double kMaxRouteLength = 12000.0;      // m of control line; three times the longest level
constexpr double kMinPointSpacing = 5.0;         // m between control points
constexpr double kSideGap = 4.0;                 // m of terrain kept between two stretches of road
constexpr double kTruckSpacing = 5.0;            // m between two trucks' start spots
constexpr double kSpawnEdgeMargin = 1.5;         // m kept between a truck's centre and the road edge
constexpr double kMaxCheckpointSpeedKmh = 80.0;  // average a countdown may demand
constexpr double kMaxWaypointLead = 60.0;        // m a computer truck's first waypoint may lie ahead
constexpr int kMinPositionMarkers = 3;

}  // namespace tf::track_limits
