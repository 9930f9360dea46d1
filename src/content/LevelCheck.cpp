/*
 * Checks levels that are already read and adds a message for each broken rule it finds. CheckLevel
 * works out the kind first, since later rules depend on it, then builds a Route from the control
 * points and measures spawns, checkpoints, placements and opponents as distances along that route.
 * Nothing is measured until the points have passed the span check and given a route that is not
 * empty. Helpers mostly go on after an error, so one pass can report many problems. CheckLevelSet
 * looks across all levels for missing kinds, unused locations and repeated tracks.
 */
#include "content/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "content/LevelKind.h"
#include "content/Route.h"
#include "content/RouteCheck.h"
#include "content/TrackLimits.h"

namespace tf {
namespace {

using namespace track_limits;

std::string Fixed(double v, int decimals = 1) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

std::string Metres(double v) { return Fixed(v) + " m"; }

std::string Indexed(const char* array, size_t i) { return std::string(array) + "[" + std::to_string(i) + "]"; }

// ---- kind and flags ----

std::vector<LevelKind> KindsOfGroup(LevelGroup group, int levelNumber) {
  // An empty list accepts no kind. Every kind returned here needs a row in kFlagRules, or RuleOf
  // would check it as a Sprint.
  switch (group) {
    case LevelGroup::Sprint:
      // The very first level teaches the basics: a plain sprint with positions.
      if (levelNumber == 0) return {LevelKind::Sprint};
      return {LevelKind::Sprint, LevelKind::Trail};
    case LevelGroup::Lap: return {LevelKind::Lap};
    case LevelGroup::Checkpoint: return {LevelKind::Checkpoint};
    case LevelGroup::Combat:
      return {LevelKind::CombatSprint,     LevelKind::CombatLap,  LevelKind::ArmedLap,
              LevelKind::CombatCheckpoint, LevelKind::TargetDuel, LevelKind::Survival};
    case LevelGroup::OutOfRange: return {};
  }
  return {};
}

enum class Need { Any, Set, Clear };

struct FlagRule {
  LevelKind kind;
  int code;  // the code this kind is written with (-1: survival, any code but 3 and 4)
  Need race, checkpoint, combat, survival;
};

// The code column only feeds messages here; ResolveLevelKind decides the kind, and the four Need
// columns then catch flags that contradict it. A Lap, for example, needs RaceMode set and the
// other three clear. The first row doubles as the fallback of RuleOf.
constexpr FlagRule kFlagRules[] = {
    {LevelKind::Sprint, 0, Need::Set, Need::Clear, Need::Clear, Need::Clear},
    {LevelKind::Trail, 55, Need::Set, Need::Clear, Need::Clear, Need::Clear},
    {LevelKind::Lap, 50, Need::Set, Need::Clear, Need::Clear, Need::Clear},
    {LevelKind::Checkpoint, 10, Need::Set, Need::Set, Need::Clear, Need::Clear},
    {LevelKind::CombatSprint, 52, Need::Set, Need::Clear, Need::Set, Need::Clear},
    {LevelKind::CombatLap, 51, Need::Set, Need::Clear, Need::Set, Need::Clear},
    {LevelKind::ArmedLap, 5, Need::Set, Need::Clear, Need::Set, Need::Clear},
    {LevelKind::CombatCheckpoint, 4, Need::Any, Need::Set, Need::Set, Need::Clear},
    {LevelKind::TargetDuel, 3, Need::Any, Need::Clear, Need::Set, Need::Clear},
    {LevelKind::Survival, -1, Need::Any, Need::Clear, Need::Set, Need::Set},
};

const FlagRule& RuleOf(LevelKind kind) {
  for (const FlagRule& r : kFlagRules)
    if (r.kind == kind) return r;
  return kFlagRules[0];
}

std::string KindWithCode(LevelKind kind) {
  const int code = RuleOf(kind).code;
  // A Sprint gives its name and "(code 0)", which is why the test is code >= 0; Survival's -1
  // gives "(survivalMode)".
  return std::string(NameOf(kind)) + (code >= 0 ? " (code " + std::to_string(code) + ")" : " (survivalMode)");
}

void CheckFlag(const char* field, bool value, Need need, LevelKind kind, ContentErrors& errors) {
  if (need == Need::Set && !value) errors.Add(field, std::string("a ") + NameOf(kind) + " needs " + field + " set");
  if (need == Need::Clear && value) errors.Add(field, std::string("a ") + NameOf(kind) + " must not set " + field);
}

// Returns the kind the level plays as, or None when it does not fit its group.
LevelKind CheckKind(const LevelContent& l, int n, ContentErrors& errors) {
  const LevelGroup group = GroupOfLevel(n);
  const LevelKind kind = ResolveLevelKind(l);
  const std::vector<LevelKind> allowed = KindsOfGroup(group, n);
  // A kind outside the group ends this check with one error listing the allowed kinds. The flags
  // are not checked then, because their rules belong to a kind the level should not have.
  if (std::find(allowed.begin(), allowed.end(), kind) == allowed.end()) {
    std::string wanted;
    for (LevelKind k : allowed) wanted += (wanted.empty() ? "" : ", ") + KindWithCode(k);
    const std::string plays = kind == LevelKind::None ? std::string("gets no kind")
                                                      : std::string("plays as a ") + NameOf(kind);
    errors.Add("levelindex", "code " + std::to_string(l.levelindex) + " with these flags " + plays + ", but " +
                                 (n == 0 ? std::string("level 0") : std::string(NameOf(group))) + " take " + wanted);
    return LevelKind::None;
  }
  const FlagRule& rule = RuleOf(kind);
  CheckFlag("RaceMode", l.RaceMode, rule.race, kind, errors);
  CheckFlag("CheckPoint", l.CheckPoint, rule.checkpoint, kind, errors);
  CheckFlag("combatmode", l.combatmode, rule.combat, kind, errors);
  CheckFlag("survivalMode", l.survivalMode, rule.survival, kind, errors);
  return kind;
}

// ---- placements ----

struct Placement {
  // Both references point to objects of the running CheckLevel call, so a Placement must not
  // outlive it.
  const Route& route;
  ContentErrors& errors;

  // A distance that must lie on the route.
  bool OnRoute(const std::string& path, double distance) const {
    if (distance > route.length()) {
      errors.Add(path, Metres(distance) + " is past the end of the route (" + Metres(route.length()) + ")");
      return false;
    }
    return true;
  }

  void Within(const std::string& path, double offset, double limit, const char* what) const {
    if (std::abs(offset) > limit)
      errors.Add(path, "offset " + Metres(offset) + " puts it off " + what + " (at most " + Metres(limit) + ")");
  }
};

void CheckPlacements(const Track& t, const Placement& p, bool combat, ContentErrors& errors) {
  // Offsets count from the road's centre, so a 10 m road with 2 m shoulders allows 5 + 2 = 7 m to
  // either side.
  const double verge = t.width / 2 + t.shoulder;
  for (size_t i = 0; i < t.fences.size(); ++i) {
    const std::string path = Indexed("track.fences", i);
    // Once from lies before to, testing to against the route's end covers both.
    if (t.fences[i].from >= t.fences[i].to) errors.Add(path + ".to", "a fence must end after it starts");
    p.OnRoute(path + ".to", t.fences[i].to);
  }
  for (size_t i = 0; i < t.pickups.size(); ++i) {
    const std::string path = Indexed("track.pickups", i);
    const Pickup& pick = t.pickups[i];
    p.OnRoute(path + ".distance", pick.at.distance);
    p.Within(path + ".offset", pick.at.offset, verge, "the road");
    // Nitro is accepted in every kind of level. An empty kind gets no message here.
    if (!combat && pick.kind != "Nitro" && !pick.kind.empty())
      errors.Add(path + ".kind", "\"" + pick.kind + "\" pick-ups only work in combat levels");
  }
  for (size_t i = 0; i < t.mines.size(); ++i) {
    const std::string path = Indexed("track.mines", i);
    p.OnRoute(path + ".distance", t.mines[i].at.distance);
    p.Within(path + ".offset", t.mines[i].at.offset, verge, "the road");
  }
  for (size_t i = 0; i < t.water.size(); ++i)
    p.OnRoute(Indexed("track.water", i) + ".length", t.water[i].distance + t.water[i].length);
  for (size_t i = 0; i < t.ramps.size(); ++i) {
    const std::string path = Indexed("track.ramps", i);
    // The far end counts: a 12 m ramp at 990 m reaches 1002 m and fails on a 1000 m route. The
    // ramp's offset is held to the road's half width, without the shoulder.
    p.OnRoute(path + ".distance", t.ramps[i].at.distance + t.ramps[i].length);
    p.Within(path + ".offset", t.ramps[i].at.offset, t.width / 2, "the road");
  }
  for (size_t i = 0; i < t.props.size(); ++i)
    p.OnRoute(Indexed("track.props", i) + ".distance", t.props[i].at.distance);
}

void CheckCombatPickups(const Track& t, LevelKind kind, ContentErrors& errors) {
  // The target duel never shows the pick-up groups; every other combat kind does.
  if (!IsCombatKind(kind) || kind == LevelKind::TargetDuel) return;
  // Kinds are compared as exact text, capitals included, so "weapon" does not count as "Weapon".
  auto has = [&](const char* k) {
    return std::any_of(t.pickups.begin(), t.pickups.end(), [&](const Pickup& p) { return p.kind == k; });
  };
  if (!has("Weapon")) errors.Add("track.pickups", "a combat level needs at least one \"Weapon\" (ammunition) pick-up");
  if (!has("missile")) errors.Add("track.pickups", "a combat level needs at least one \"missile\" pick-up");
}

// ---- kind-specific track features ----

void CheckRouteForKind(const LevelContent& l, LevelKind kind, const Route& route, ContentErrors& errors) {
  const Track& t = l.track;
  const bool needsClosed = IsLapKind(kind) || kind == LevelKind::Survival || kind == LevelKind::TargetDuel;
  if (needsClosed && !t.closed)
    errors.Add("track.closed",
               std::string("a ") + NameOf(kind) +
                   (IsLapKind(kind) ? " needs a closed route" : " needs a closed route for the opponents to circle"));
  // These kinds need the opposite, an open route. At most one finish message appears: a spawn at
  // 20 m asks for a finish beyond 120 m, and only when that holds is the route's end tested.
  if (EndsAtFinishLine(kind)) {
    if (t.closed)
      errors.Add("track.closed", std::string("a ") + NameOf(kind) + " runs from start to finish on an open route");
    if (t.finishDistance <= l.playerSpawn.distance + 100)
      errors.Add("track.finishDistance", "the finish line must lie at least 100 m ahead of the player's spawn");
    else if (t.finishDistance > route.length())
      errors.Add("track.finishDistance",
                 Metres(t.finishDistance) + " is past the end of the route (" + Metres(route.length()) + ")");
  }
  // An open route has no lap volumes. The order applies to every closed route, survival and duel
  // levels included: on a 1000 m loop, lapDisarm 30 and lapArm 900 pass, while 900 and 30 fail.
  if (!t.closed) return;
  // Lap volumes: the line at 0, "lapbooltwo" just after it, "lapbool" late in the lap.
  if (!(t.lapDisarm > 0 && t.lapDisarm < t.lapArm && t.lapArm < route.length()))
    errors.Add("track.lapArm", "lap volumes need 0 < lapDisarm (" + Metres(t.lapDisarm) + ") < lapArm (" +
                                   Metres(t.lapArm) + ") < route length (" + Metres(route.length()) + ")");
}

void CheckCheckpoints(const LevelContent& l, LevelKind kind, const Route& route, ContentErrors& errors) {
  const std::vector<double>& at = l.track.checkpointDistances;
  if (!IsCheckpointKind(kind)) {
    if (!at.empty()) errors.Add("track.checkpointDistances", std::string("a ") + NameOf(kind) + " has no checkpoints");
    return;
  }
  if (l.checkpoints < 1) errors.Add("checkpoints", "a checkpoint race needs at least one checkpoint");
  if (static_cast<size_t>(l.checkpoints) > at.size())
    errors.Add("checkpoints", std::to_string(l.checkpoints) +
                                  " checkpoints to pass but track.checkpointDistances holds " +
                                  std::to_string(at.size()));
  if (l.checkpointstarttime <= 0) errors.Add("checkpointstarttime", "the countdown must start above 0 s");
  // Starting from the spawn makes the distances strictly increase from there: with a spawn at 10
  // m, the list 200, 200 fails at its second entry.
  double previous = l.playerSpawn.distance;
  for (size_t i = 0; i < at.size(); ++i) {
    const std::string path = Indexed("track.checkpointDistances", i);
    if (at[i] <= previous)
      errors.Add(path,
                 Metres(at[i]) + " must lie ahead of " + (i == 0 ? "the player's spawn" : "the checkpoint before"));
    if (at[i] > route.length()) errors.Add(path, Metres(at[i]) + " is past the end of the route");
    // previous moves on even after an error, so 300, 100, 200 gives one message, for the 100, and
    // not a second for the 200.
    previous = at[i];
  }
  // The first checkpoint's time is checkpointstarttime alone, so going on with 0 would divide by
  // zero.
  if (l.checkpointstarttime <= 0) return;
  // Each checkpoint passed adds its bonus, so checkpoint k must be reached within
  // start + (k - 1) * bonus seconds.
  for (int k = 1; k <= std::min<int>(l.checkpoints, static_cast<int>(at.size())); ++k) {
    // With a 40 s start, a 20 s bonus and a spawn at 10 m, checkpoint 3 at 2010 m has 40 + 2 * 20
    // = 80 s for 2000 m: 25 m/s, or 90 km/h.
    const double seconds = l.checkpointstarttime + (k - 1) * l.checkpointtime;
    const double metres = at[static_cast<size_t>(k - 1)] - l.playerSpawn.distance;
    const double kmh = metres / seconds * 3.6;
    if (kmh > kMaxCheckpointSpeedKmh) {
      // Only the start time decides checkpoint 1, so the error names that field; for later ones it
      // names the bonus. Just the first checkpoint that asks for too much speed is reported.
      errors.Add(k == 1 ? "checkpointstarttime" : "checkpointtime",
                 "reaching checkpoint " + std::to_string(k) + " (" + Metres(metres) + " from the start) in " +
                     Fixed(seconds, 0) + " s needs " + Fixed(kmh, 0) + " km/h on average (at most " +
                     Fixed(kMaxCheckpointSpeedKmh, 0) + ")");
      return;
    }
  }
}

void CheckKindNumbers(const LevelContent& l, LevelKind kind, ContentErrors& errors) {
  if (l.racePrice <= 0) errors.Add("racePrice", "every level pays a reward above 0");
  if (IsLapKind(kind) && l.laps < 1) errors.Add("laps", std::string("a ") + NameOf(kind) + " needs at least one lap");
  if (kind == LevelKind::Survival && l.survivallevelTime < 30)
    errors.Add("survivallevelTime", "a survival stage lasts at least 30 s");
  // Opponents are numbered from 0, so 5 enemies allow targets 0 to 4, and with no enemies every
  // target fails.
  if (kind == LevelKind::TargetDuel && (l.duelTarget < 0 || l.duelTarget >= l.TotalEnemies))
    errors.Add("duelTarget", "a target duel names one of its " + std::to_string(l.TotalEnemies) +
                                 " opponents (0 to TotalEnemies - 1)");
  if (kind == LevelKind::Survival && l.respawnable.empty())
    errors.Add("respawnable", "a survival level lists the opponent indices that can be brought back");
  if (kind != LevelKind::Survival && !l.respawnable.empty())
    errors.Add("respawnable", "only survival levels respawn opponents");
}

// ---- opponents and spawns ----

int WaypointCount(const Track& t, const Route& route) {
  // On a closed route the point at the full length is the start again and is not counted: 1000 m
  // at 20 m spacing gives 50 waypoints, but 51 on an open one.
  const int n = static_cast<int>(std::floor(route.length() / t.waypointSpacing));
  return t.closed ? n : n + 1;
}

void CheckSpawnSpot(const std::string& path, const RouteSpot& s, const Track& t, const Route& route,
                    ContentErrors& errors) {
  if (s.distance > route.length()) errors.Add(path + ".distance", "is past the end of the route");
  const double limit = t.width / 2 - kSpawnEdgeMargin;
  if (std::abs(s.offset) > limit)
    errors.Add(path + ".offset",
               "offset " + Metres(s.offset) + " puts the truck at the road's edge (at most " + Metres(limit) + ")");
  if (t.closed && s.distance >= t.lapDisarm)
    errors.Add(path + ".distance", "trucks start between the lap line (0 m) and lapDisarm (" + Metres(t.lapDisarm) +
                                       "), so the start does not count a lap");
}

void CheckOpponents(const LevelContent& l, bool combat, const LevelLimits& limits, const Route& route,
                    ContentErrors& errors) {
  int needed = l.TotalEnemies;
  // An index i needs i + 1 entries: 4 enemies and a respawnable index of 6 make needed 7.
  for (int i : l.respawnable) needed = std::max(needed, i + 1);
  if (static_cast<int>(l.opponents.size()) < needed)
    errors.Add("opponents", "needs at least " + std::to_string(needed) +
                                (needed > l.TotalEnemies ? " entries (TotalEnemies and every respawnable index)"
                                                         : " entries (TotalEnemies)") +
                                ", has " + std::to_string(l.opponents.size()));
  const int templates = combat ? limits.combatOpponentTemplates : limits.raceOpponentTemplates;
  if (needed > templates)
    errors.Add("TotalEnemies", std::to_string(needed) + " opponents but data/vehicles.json has " +
                                   std::to_string(templates) + (combat ? " combatOpponents" : " raceOpponents"));

  const Track& t = l.track;
  std::vector<std::pair<std::string, glm::dvec3>> spots{{"playerSpawn", route.PlaceAt(l.playerSpawn)}};
  CheckSpawnSpot("playerSpawn", l.playerSpawn, t, route, errors);
  const int waypoints = WaypointCount(t, route);
  for (size_t i = 0; i < l.opponents.size(); ++i) {
    const Opponent& o = l.opponents[i];
    const std::string path = Indexed("opponents", i);
    CheckSpawnSpot(path + ".spawn", o.spawn, t, route, errors);
    spots.emplace_back(path + ".spawn", route.PlaceAt(o.spawn));
    const double lineLimit = t.width / 2 - kSpawnEdgeMargin;
    if (std::abs(o.lineOffset) > lineLimit)
      errors.Add(path + ".lineOffset", "racing line " + Metres(o.lineOffset) + " off centre leaves the road (at most " +
                                           Metres(lineLimit) + ")");
    // Without such a waypoint the lead has no meaning, so just that test is skipped; the spawn is
    // already in spots and still takes part in the spacing test.
    if (o.firstWaypoint >= waypoints) {
      errors.Add(path + ".firstWaypoint", "waypoint " + std::to_string(o.firstWaypoint) +
                                              " does not exist (the route has " + std::to_string(waypoints) + ")");
      continue;
    }
    // Waypoint k lies k * waypointSpacing along the route, so number 3 at 25 m spacing is at 75 m.
    // A lead of exactly 0 is refused too.
    const double lead = route.Ahead(o.spawn.distance, o.firstWaypoint * t.waypointSpacing);
    if (lead <= 0 || lead > kMaxWaypointLead)
      errors.Add(path + ".firstWaypoint", "waypoint " + std::to_string(o.firstWaypoint) + " lies " + Metres(lead) +
                                              " ahead of the truck's spawn (0 to " + Metres(kMaxWaypointLead) + ")");
  }
  for (size_t i = 0; i < spots.size(); ++i)
    for (size_t j = i + 1; j < spots.size(); ++j) {
      const glm::dvec3 d = spots[j].second - spots[i].second;
      // Height is left out, so trucks on two levels of a crossing count as close. Each pair is
      // tested once and the error goes to the later entry.
      const double gap = std::hypot(d.x, d.z);
      if (gap < kTruckSpacing)
        errors.Add(spots[j].first,
                   Metres(gap) + " from " + spots[i].first + " (trucks need " + Metres(kTruckSpacing) + ")");
    }
}

void CheckSpacings(const Track& t, const Route& route, ContentErrors& errors) {
  if (route.length() / t.markerSpacing < kMinPositionMarkers)
    errors.Add("track.markerSpacing",
               "leaves fewer than " + std::to_string(kMinPositionMarkers) + " position markers on the route");
  // On a 1000 m route a spacing of 500 m gives exactly 2 and passes; 600 m gives 1.67 and fails.
  if (route.length() / t.resetSpacing < 2)
    errors.Add("track.resetSpacing", "leaves fewer than 2 reset points on the route");
}

}  // namespace

void CheckLevel(const LevelContent& l, int n, const LevelLimits& limits, ContentErrors& errors) {
  if (GroupOfLevel(n) == LevelGroup::OutOfRange) {
    errors.AddFileError("level number " + std::to_string(n) + " is outside 0 to " + std::to_string(kLevelCount - 1));
    return;
  }
  const LevelKind kind = CheckKind(l, n, errors);
  CheckKindNumbers(l, kind, errors);
  if (!CheckRouteSpan(l.track.points, l.track.closed, "track.points", errors)) return;
  const Route route(l.track.points, l.track.closed);
  // The width passed on is the full strip, road plus both shoulders: a 10 m road with 2 m
  // shoulders counts as 14 m wide.
  CheckDrivableRoute(l.track.points, route, l.track.width + 2 * l.track.shoulder, "track.points", errors);
  if (route.empty()) return;
  CheckRouteForKind(l, kind, route, errors);
  CheckCheckpoints(l, kind, route, errors);
  CheckPlacements(l.track, Placement{route, errors}, IsCombatKind(kind), errors);
  CheckCombatPickups(l.track, kind, errors);
  // The group and not the kind picks the templates, so a combat level whose kind was rejected is
  // still compared with combatOpponents.
  CheckOpponents(l, GroupOfLevel(n) == LevelGroup::Combat, limits, route, errors);
  CheckSpacings(l.track, route, errors);
}

void CheckLevelSet(const std::vector<const LevelContent*>& levels, ContentErrors& errors) {
  std::set<LevelKind> combatKinds;
  int survivals = 0, trails = 0;
  std::set<int> locations[4];
  std::set<std::pair<double, double>> shapes;
  for (size_t n = 0; n < levels.size(); ++n) {
    const LevelContent* l = levels[n];
    // A level that could not be read is skipped but keeps its index, so n remains the level
    // number.
    if (!l) continue;
    // The kind is resolved afresh, so a level with wrong flags still counts for the kind it plays
    // as, and its own errors are not repeated.
    const LevelKind kind = ResolveLevelKind(*l);
    const LevelGroup group = GroupOfLevel(static_cast<int>(n));
    // This must stay ahead of the next line, which uses the group as an index into four sets.
    if (group == LevelGroup::OutOfRange) continue;
    locations[static_cast<int>(group)].insert(l->location);
    if (group == LevelGroup::Combat) combatKinds.insert(kind);
    survivals += kind == LevelKind::Survival;
    trails += kind == LevelKind::Trail;
    if (l->track.points.size() > 1) {
      // The second control point stands for the whole track: two levels with exactly the same x
      // and z there count as repeats, and the later one gets the error.
      const ControlPoint& p = l->track.points[1];
      if (!shapes.insert({p.x, p.z}).second)
        errors.Add("level_" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".json",
                   "its track repeats another level's; every level has its own track");
    }
  }
  // Survival is absent from the list because it is counted on its own, with a minimum of two.
  const LevelKind needed[] = {LevelKind::CombatSprint, LevelKind::CombatLap, LevelKind::ArmedLap,
                              LevelKind::CombatCheckpoint, LevelKind::TargetDuel};
  for (LevelKind k : needed)
    if (!combatKinds.count(k)) errors.Add("combat levels", std::string("no level plays as a ") + KindWithCode(k));
  if (survivals < 2)
    errors.Add("combat levels", "needs at least two survival levels, has " + std::to_string(survivals));
  if (trails < 1) errors.Add("sprint races", "needs at least one trail race (code 55)");
  // Every group must use each location from 0 to 4. Unread levels add nothing, so one bad file can
  // also cause a message here.
  const LevelGroup groups[] = {LevelGroup::Sprint, LevelGroup::Lap, LevelGroup::Checkpoint, LevelGroup::Combat};
  for (LevelGroup g : groups)
    for (int loc = 0; loc < 5; ++loc)
      if (!locations[static_cast<int>(g)].count(loc))
        errors.Add(NameOf(g), "location " + std::to_string(loc) + " is used by none of its levels");
}

}  // namespace tf
