/*
 * Turns a level number into a full level in two stages. The number first becomes a plan of kind,
 * group and difficulty, from which table lookups and interpolation derive the rules, prices, names
 * and track shape. The shape then becomes a centre line and a route, on which the grid,
 * checkpoints, countdown and dressing are placed in that order, since each step reads distances
 * set by earlier ones. Randomness comes from seeds built from the level and attempt numbers, so
 * the same pair asks for the same shape.
 */
#include "LevelDesigner.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CentreLine.h"
#include "Rng.h"
#include "TrackDressing.h"
#include "content/LevelKind.h"
#include "content/Route.h"

namespace tf::levelgen {
namespace {

double Lerp(double a, double b, double t) { return a + (b - a) * t; }
// Rounds to the nearest whole number, halves away from zero: from 3 to 5 at t = 0.25 gives 3.5, so
// 4.
int LerpInt(double a, double b, double t) { return static_cast<int>(std::lround(Lerp(a, b, t))); }
double Round1(double v) { return std::round(v * 10) / 10; }

struct Plan {
  LevelKind kind;
  LevelGroup group;
  int indexInGroup;
  double difficulty;  // 0 first level of the group .. 1 last
};

// Cash for each survival stage held out: small beside a combat win (its price + 100).
constexpr int kSurvivalStagePrice = 250;

// Indexed by level number minus 36, so the 16 entries cover levels 36 to 51. Moving an entry also
// changes that kind's difficulty, which comes from the position.
constexpr LevelKind kCombatOrder[] = {
    LevelKind::CombatSprint,     LevelKind::CombatLap,        LevelKind::TargetDuel,   LevelKind::CombatCheckpoint,
    LevelKind::ArmedLap,         LevelKind::Survival,         LevelKind::CombatSprint, LevelKind::CombatLap,
    LevelKind::CombatCheckpoint, LevelKind::ArmedLap,         LevelKind::TargetDuel,   LevelKind::Survival,
    LevelKind::ArmedLap,         LevelKind::CombatCheckpoint, LevelKind::CombatLap,    LevelKind::CombatSprint};

// Each divisor is the group's size minus one, so difficulty runs from exactly 0 to exactly 1: laps
// are levels 19 to 28, and level 28 gives 9 / 9. The offsets must agree with GroupOfLevel, and a
// level outside 36 to 51 that reaches the default case would index past kCombatOrder.
Plan PlanOf(int n) {
  const LevelGroup group = GroupOfLevel(n);
  switch (group) {
    case LevelGroup::Sprint: {
      // Every fourth sprint is a trail race: narrow, rough, clock only.
      const LevelKind kind = (n > 0 && n % 4 == 0) ? LevelKind::Trail : LevelKind::Sprint;
      return {kind, group, n, n / 18.0};
    }
    case LevelGroup::Lap: return {LevelKind::Lap, group, n - 19, (n - 19) / 9.0};
    case LevelGroup::Checkpoint: return {LevelKind::Checkpoint, group, n - 29, (n - 29) / 6.0};
    default: return {kCombatOrder[n - 36], LevelGroup::Combat, n - 36, (n - 36) / 15.0};
  }
}

void SetCodeAndFlags(LevelContent& l, LevelKind kind) {
  struct Row {
    LevelKind kind;
    int code;
    bool race, checkpoint, combat, survival;
  };
  static const Row rows[] = {
      {LevelKind::Sprint, 0, true, false, false, false},
      {LevelKind::Trail, 55, true, false, false, false},
      {LevelKind::Lap, 50, true, false, false, false},
      {LevelKind::Checkpoint, 10, true, true, false, false},
      {LevelKind::CombatSprint, 52, true, false, true, false},
      {LevelKind::CombatLap, 51, true, false, true, false},
      {LevelKind::ArmedLap, 5, true, false, true, false},
      {LevelKind::CombatCheckpoint, 4, true, true, true, false},
      {LevelKind::TargetDuel, 3, false, false, true, false},
      // Survival keeps a combat-lap code; its flag decides the kind.
      {LevelKind::Survival, 51, false, false, true, true},
  };
  // A kind with no row, such as None, leaves the level's code and flags as they were.
  for (const Row& r : rows)
    if (r.kind == kind) {
      l.levelindex = r.code;
      l.RaceMode = r.race;
      l.CheckPoint = r.checkpoint;
      l.combatmode = r.combat;
      l.survivalMode = r.survival;
    }
}

// The shape of the track by kind and difficulty.
ShapeRequest ShapeFor(const Plan& p, int n) {
  const double t = p.difficulty;
  ShapeRequest s;
  // Gives each level its own starting seed, for example 15855 for level 2; DesignLevel adds an
  // offset per attempt.
  s.seed = static_cast<uint64_t>(n) * 7919 + 17;
  switch (p.kind) {
    case LevelKind::Sprint:
      // Level 0 is a special case, shorter and straighter than the range the other sprints draw
      // from.
      s.length = n == 0 ? 750 : Lerp(1100, 3300, t);
      s.twist = n == 0 ? 0.1 : Lerp(0.25, 0.9, t);
      break;
    case LevelKind::Trail:
      // Trails sit only at levels 4, 8, 12 and 16, so t stays between 0.22 and 0.89 and the
      // lengths run from about 1678 to 2811 m, short of both ends of this range.
      s.length = Lerp(1300, 3000, t);
      s.twist = Lerp(0.5, 1.0, t);
      break;
    case LevelKind::Lap:
      s.closed = true;
      s.length = Lerp(850, 1800, t);
      s.twist = Lerp(0.2, 1.0, t);
      break;
    case LevelKind::Checkpoint:
      s.length = Lerp(1900, 4000, t);
      s.twist = Lerp(0.35, 0.95, t);
      break;
    case LevelKind::CombatSprint:
      s.length = Lerp(1500, 3200, t);
      s.twist = Lerp(0.4, 0.9, t);
      break;
    case LevelKind::CombatLap:
    case LevelKind::ArmedLap:
      s.closed = true;
      s.length = Lerp(950, 1700, t);
      s.twist = Lerp(0.35, 1.0, t);
      break;
    case LevelKind::CombatCheckpoint:
      s.length = Lerp(2000, 3400, t);
      s.twist = Lerp(0.4, 0.9, t);
      break;
    case LevelKind::TargetDuel:
      s.closed = true;
      s.length = Lerp(520, 760, t);
      s.twist = Lerp(0.3, 0.7, t);
      break;
    case LevelKind::Survival:
      s.closed = true;
      s.length = Lerp(1000, 1350, t);
      s.twist = Lerp(0.4, 0.8, t);
      break;
    case LevelKind::None: break;
  }
  const bool rough = p.kind == LevelKind::Trail;
  s.hillHeight = Lerp(3, 16, t) * (rough ? 1.4 : 1.0);
  s.maxGrade = Lerp(0.05, 0.10, t) + (rough ? 0.02 : 0.0);
  return s;
}

// Each group walks through the five locations, each group from a different one.
int LocationFor(const Plan& p) { return (p.indexInGroup + static_cast<int>(p.group) * 2) % 5; }

// The row is the location and the column moves on as the group progresses; trails skip the table
// and depend on location alone.
std::string SurfaceFor(int location, const Plan& p) {
  static const char* const surfaces[5][3] = {{"dirt", "grass", "mud"},
                                             {"snow", "snow", "ice"},
                                             {"sand", "dirt", "sand"},
                                             {"mud", "dirt", "mud"},
                                             {"dirt", "road", "dirt"}};
  if (p.kind == LevelKind::Trail) return location == 1 ? "snow" : location == 2 ? "sand" : "mud";
  // Moves one column on for every five levels, and one more above difficulty 0.7. The eighth lap
  // has index 7 and difficulty 0.78, so 1 + 1 picks the last column.
  const int pick = (p.indexInGroup / 5 + (p.difficulty > 0.7 ? 1 : 0)) % 3;
  // On sheer ice every truck runs at the grip limit, so a sprint from the
  // back of the grid could not be won; laps leave room to pass.
  if (p.group == LevelGroup::Sprint && std::string(surfaces[location][pick]) == "ice") return "snow";
  return surfaces[location][pick];
}

int OpponentsFor(const Plan& p, int n) {
  const double t = p.difficulty;
  switch (p.kind) {
    case LevelKind::Sprint:
    case LevelKind::Trail: return n == 0 ? 2 : LerpInt(3, 5, t);
    case LevelKind::Lap: return LerpInt(3, 5, t);
    case LevelKind::Checkpoint: return LerpInt(2, 4, t);
    case LevelKind::TargetDuel: return LerpInt(1, 2, t);
    case LevelKind::Survival: return LerpInt(3, 5, t);
    default: return LerpInt(2, 5, t);
  }
}

// The rounding happens before the multiplication, so every price is a multiple of 50.
int PriceFor(const Plan& p) {
  const double t = p.difficulty;
  switch (p.group) {
    case LevelGroup::Sprint: return 50 * LerpInt(8, 22, t);  // at least 400: a loss never costs cash
    case LevelGroup::Lap: return 50 * LerpInt(12, 30, t);
    case LevelGroup::Checkpoint: return 50 * LerpInt(18, 36, t);
    default: return 50 * LerpInt(24, 60, t);
  }
}

// Locations repeat every five levels within a group, so dividing the index by five picks a new
// place name on each return: indexes 0 and 5 share a location but not a name.
std::string NameFor(const Plan& p, int location) {
  static const char* const places[5][4] = {{"Pinewood", "Fernhollow", "Mossback", "Timberline"},
                                           {"Frostpeak", "Glacier", "Whiteout", "Icefall"},
                                           {"Dune", "Red Mesa", "Sunscorch", "Dustbowl"},
                                           {"Stormvale", "Floodplain", "Drizzle Ridge", "Mudslide"},
                                           {"Midnight", "Moonrise", "Blackwood", "Lantern"}};
  const char* noun = "Run";
  switch (p.kind) {
    case LevelKind::Sprint: noun = "Dash"; break;
    case LevelKind::Trail: noun = "Trail"; break;
    case LevelKind::Lap: noun = "Circuit"; break;
    case LevelKind::Checkpoint: noun = "Rally"; break;
    case LevelKind::CombatSprint: noun = "Gauntlet"; break;
    case LevelKind::CombatLap: noun = "Warpath"; break;
    case LevelKind::ArmedLap: noun = "Bombardment"; break;
    case LevelKind::CombatCheckpoint: noun = "Raid"; break;
    case LevelKind::TargetDuel: noun = "Duel"; break;
    case LevelKind::Survival: noun = "Siege"; break;
    case LevelKind::None: break;
  }
  return std::string(places[location][(p.indexInGroup / 5) % 4]) + " " + noun;
}

// Needs TotalEnemies already set, because a survival level lists every opponent index as
// respawnable.
void SetTimers(LevelContent& l, const Plan& p) {
  const double t = p.difficulty;
  if (IsLapKind(p.kind)) l.laps = LerpInt(2, 4, t);
  // Rounding makes this move in steps of 30. Survival sits at combat indexes 5 and 11, where 4.67
  // and 5.47 both round to 5, so both levels get 150.
  if (p.kind == LevelKind::Survival) l.survivallevelTime = 30 * LerpInt(4, 6, t);
  if (IsCheckpointKind(p.kind)) l.checkpoints = p.kind == LevelKind::Checkpoint ? LerpInt(4, 9, t) : LerpInt(4, 7, t);
  if (p.kind == LevelKind::TargetDuel) l.duelTarget = 0;
  if (p.kind == LevelKind::Survival) {
    for (int i = 0; i < l.TotalEnemies; ++i) l.respawnable.push_back(i);
    l.survivalStagePrice = kSurvivalStagePrice;
  }
}

// Countdown start and bonus so that every checkpoint is reachable at the
// level's pace; the pace rises with difficulty.
void SetCountdown(LevelContent& l, const Plan& p) {
  if (!IsCheckpointKind(p.kind)) return;
  // The pace is given in km/h and divided by 3.6: difficulty 0.5 gives 49 km/h, about 13.6 m/s.
  const double pace = Lerp(38, 60, p.difficulty) / 3.6;  // m/s
  const std::vector<double>& at = l.track.checkpointDistances;
  double widest = 0;
  // Measures only the gaps between checkpoints; the first leg from the player's spawn is covered
  // by the start time below.
  for (size_t i = 1; i < at.size(); ++i) widest = std::max(widest, at[i] - at[i - 1]);
  // Reads the first checkpoint unguarded, so PlaceCheckpoints must have filled the list. Rounding
  // up keeps a fraction of a second from being lost, and 5 s are added for the start.
  l.checkpointstarttime = static_cast<int>(std::ceil((at[0] - l.playerSpawn.distance) / pace)) + 5;
  l.checkpointtime = static_cast<int>(std::ceil(widest / pace));
}

}  // namespace

LevelContent DesignLevel(int n, int attempt) {
  const Plan plan = PlanOf(n);
  LevelContent l;
  SetCodeAndFlags(l, plan.kind);
  l.location = LocationFor(plan);
  l.name = NameFor(plan, l.location);
  l.racePrice = PriceFor(plan);
  l.TotalEnemies = OpponentsFor(plan, n);
  // PlaceStartGrid takes the number of grid slots from this vector's size, so it must be sized
  // before the grid is placed.
  l.opponents.resize(static_cast<size_t>(l.TotalEnemies));
  SetTimers(l, plan);

  ShapeRequest shape = ShapeFor(plan, n);
  shape.seed += static_cast<uint64_t>(attempt) * 104729;
  // Later attempts back off the twist a little so a shape that keeps failing converges.
  shape.twist *= std::pow(0.93, attempt);
  Track& t = l.track;
  t.closed = shape.closed;
  t.points = ShapeCentreLine(shape);
  const double d = plan.difficulty;
  const bool trail = plan.kind == LevelKind::Trail;
  t.width = Round1(trail ? Lerp(10, 9, d) : plan.kind == LevelKind::TargetDuel ? 18 : Lerp(16, 11, d));
  t.surface = SurfaceFor(l.location, plan);
  t.shoulder = Round1(trail ? 1.5 : Lerp(4, 2.5, d));
  t.relief = Round1(Lerp(6, 28, d) * (trail ? 1.3 : 1.0) + (l.location == 1 ? 6 : 0));
  t.markerSpacing = 40;
  t.resetSpacing = 50;
  // Must be set before PlaceStartGrid, which divides by it to find each opponent's first waypoint.
  t.waypointSpacing = 10;

  const Route route(t.points, t.closed);
  // The order matters: the grid sets the player's spawn, checkpoints are spread from that spawn,
  // and the countdown reads both. The grid also sets the lap and finish distances that DressTrack
  // uses to keep its placements clear of start and finish.
  PlaceStartGrid(l, route);
  PlaceCheckpoints(l, route);
  SetCountdown(l, plan);
  // Derived from the attempt's seed, so a retry rolls new dressing along with its new shape.
  Rng rng(shape.seed ^ 0xD1CEu);
  // Forest and rain tracks have fords and puddles.
  DressTrack(l, route, {plan.kind, d, l.location == 0 || l.location == 3}, rng);
  return l;
}

}  // namespace tf::levelgen
