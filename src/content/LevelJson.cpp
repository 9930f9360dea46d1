/*
 * Converts a level between its JSON file form and LevelContent. ReadLevel pulls each value out by
 * key through an ObjectReader, hands the nested track to ReadTrack and its placement lists to
 * ReadPlacements, and collects problems in the caller's ContentErrors. WriteLevel goes the other
 * way through TrackJson and SpotJson, leaving out several optional values when they hold the
 * reader's default. Key names and defaults must therefore agree on both sides, or a level changes
 * when it is written and read again.
 */
#include "content/LevelJson.h"

#include "content/ObjectReader.h"

namespace tf {
namespace {

using nlohmann::json;
using ojson = nlohmann::ordered_json;

// A sanity bound on single values: a distance of 90000 passes here even on a short route.
constexpr double kFar = 100000;   // m: no route is longer
constexpr double kWorld = 20000;  // m: coordinate bound
// Opponent indices run from 0 to 7, so the index fields below use kMaxOpponents - 1 as their upper
// bound.
constexpr int kMaxOpponents = 8;

// The spot is a nested object with its own reader, so its unknown keys can be rejected here.
// maxOffset bounds both sides: 20 admits -20 to 20.
RouteSpot ReadSpot(ObjectReader r, double maxOffset) {
  RouteSpot s;
  s.distance = r.Number("distance", 0, kFar);
  s.offset = r.Number("offset", -maxOffset, maxOffset);
  r.RejectUnknown();
  return s;
}

// Placements keep their spot fields flat ({"distance", "offset", ...}).
RouteSpot ReadFlatSpot(ObjectReader& r, double maxOffset) {
  // Works on the caller's reader and leaves RejectUnknown to the caller, because the same object
  // also holds keys such as kind or length.
  return {r.Number("distance", 0, kFar), r.Number("offset", -maxOffset, maxOffset)};
}

// TrackJson leaves empty lists out of the file, so these keys are read as optional. In each entry
// RejectUnknown follows the last read, once all of its known keys have been asked for.
void ReadPlacements(ObjectReader& t, Track& track) {
  for (ObjectReader r : t.ObjectsOr("fences")) {
    // Filled by position, so the order must match FenceRun: from, to, side. Each distance is
    // bounded alone; from is not compared with to.
    track.fences.push_back(
        {r.Number("from", 0, kFar), r.Number("to", 0, kFar), r.Choice("side", {"left", "right", "both"})});
    r.RejectUnknown();
  }
  for (ObjectReader r : t.ObjectsOr("pickups")) {
    Pickup p;
    p.kind = r.Choice("kind", {"Nitro", "Weapon", "missile", "Shield"});
    p.at = ReadFlatSpot(r, 50);
    track.pickups.push_back(p);
    r.RejectUnknown();
  }
  for (ObjectReader r : t.ObjectsOr("mines")) {
    Mine m;
    m.at = ReadFlatSpot(r, 50);
    m.value = r.Number("value", 1, 1000);
    track.mines.push_back(m);
    r.RejectUnknown();
  }
  for (ObjectReader r : t.ObjectsOr("water")) {
    track.water.push_back({r.Number("distance", 0, kFar), r.Number("length", 2, 200), r.Number("depth", 0.1, 3)});
    r.RejectUnknown();
  }
  for (ObjectReader r : t.ObjectsOr("ramps")) {
    Ramp ramp;
    ramp.at = ReadFlatSpot(r, 50);
    ramp.length = r.Number("length", 3, 60);
    ramp.height = r.Number("height", 0.3, 8);
    track.ramps.push_back(ramp);
    r.RejectUnknown();
  }
  for (ObjectReader r : t.ObjectsOr("props")) {
    Prop p;
    p.kind = r.Choice("kind", {"barrel", "crate", "rock", "log"});
    p.at = ReadFlatSpot(r, 200);
    // A missing value means 0, an indestructible prop, which is the case TrackJson omits.
    p.value = r.NumberOr("value", 0, 0, 1000);
    track.props.push_back(p);
    r.RejectUnknown();
  }
}

Track ReadTrack(ObjectReader t) {
  Track track;
  // Each point is a bare triple in the order x, z, elevation, the same order TrackJson writes. The
  // kWorld bound applies to the elevation too.
  for (const std::vector<double>& p : t.Tuples("points", 3, 2, -kWorld, kWorld))
    track.points.push_back({p[0], p[1], p[2]});
  track.closed = t.Flag("closed");
  track.width = t.Number("width", 6, 40);
  track.surface = t.Choice("surface", {"road", "dirt", "grass", "snow", "sand", "mud", "ice"});
  track.shoulder = t.Number("shoulder", 0, 20);
  track.relief = t.Number("relief", 0, 80);
  // These three fall back to 0 because a written file holds either the finish distance or the two
  // lap distances, depending on closed.
  track.finishDistance = t.NumberOr("finishDistance", 0, 0, kFar);
  track.lapDisarm = t.NumberOr("lapDisarm", 0, 0, kFar);
  track.lapArm = t.NumberOr("lapArm", 0, 0, kFar);
  track.checkpointDistances = t.NumbersOr("checkpointDistances", 0, kFar);
  track.markerSpacing = t.Number("markerSpacing", 10, 200);
  track.resetSpacing = t.Number("resetSpacing", 10, 500);
  track.waypointSpacing = t.Number("waypointSpacing", 4, 50);
  ReadPlacements(t, track);
  t.RejectUnknown();
  return track;
}

ojson SpotJson(const RouteSpot& s) { return {{"distance", s.distance}, {"offset", s.offset}}; }

// Builds an ordered object, so the insertion order here is the key order in the file.
ojson TrackJson(const Track& t) {
  ojson points = ojson::array();
  for (const ControlPoint& p : t.points) points.push_back({p.x, p.z, p.elevation});
  ojson j = {{"closed", t.closed},
             {"width", t.width},
             {"surface", t.surface},
             {"shoulder", t.shoulder},
             {"relief", t.relief},
             {"points", points},
             {"markerSpacing", t.markerSpacing},
             {"resetSpacing", t.resetSpacing},
             {"waypointSpacing", t.waypointSpacing}};
  // Only the distances that suit the route's shape are kept: a finishDistance set on a closed
  // track is dropped here and reads back as 0.
  if (t.closed) {
    j["lapDisarm"] = t.lapDisarm;
    j["lapArm"] = t.lapArm;
  } else {
    j["finishDistance"] = t.finishDistance;
  }
  if (!t.checkpointDistances.empty()) j["checkpointDistances"] = t.checkpointDistances;
  // Writes one placement list under key, converting each item with toJson. An empty list adds no
  // key at all.
  auto list = [&](const char* key, const auto& items, auto toJson) {
    if (items.empty()) return;
    ojson a = ojson::array();
    for (const auto& item : items) a.push_back(toJson(item));
    j[key] = a;
  };
  list("fences", t.fences, [](const FenceRun& f) { return ojson{{"from", f.from}, {"to", f.to}, {"side", f.side}}; });
  list("pickups", t.pickups, [](const Pickup& p) {
    ojson o = SpotJson(p.at);
    o["kind"] = p.kind;
    return o;
  });
  list("mines", t.mines, [](const Mine& m) {
    ojson o = SpotJson(m.at);
    o["value"] = m.value;
    return o;
  });
  list("water", t.water, [](const WaterPatch& w) {
    return ojson{{"distance", w.distance}, {"length", w.length}, {"depth", w.depth}};
  });
  list("ramps", t.ramps, [](const Ramp& r) {
    ojson o = SpotJson(r.at);
    o["length"] = r.length;
    o["height"] = r.height;
    return o;
  });
  list("props", t.props, [](const Prop& p) {
    ojson o = SpotJson(p.at);
    o["kind"] = p.kind;
    if (p.value > 0) o["value"] = p.value;
    return o;
  });
  return j;
}

}  // namespace

LevelContent ReadLevel(const json& j, ContentErrors& errors) {
  ObjectReader r(j, "", errors);
  LevelContent l;
  l.name = r.Text("name");
  l.levelindex = r.Int("levelindex", 0, 99);
  l.RaceMode = r.Flag("RaceMode");
  l.CheckPoint = r.Flag("CheckPoint");
  l.combatmode = r.Flag("combatmode");
  l.survivalMode = r.Flag("survivalMode");
  l.racePrice = r.Int("racePrice", 0, 1000000);
  l.TotalEnemies = r.Int("TotalEnemies", 0, kMaxOpponents);
  l.laps = r.Int("laps", 0, 20);
  l.checkpoints = r.Int("checkpoints", 0, 100);
  l.checkpointtime = r.Int("checkpointtime", 0, 600);
  l.checkpointstarttime = r.Int("checkpointstarttime", 0, 3600);
  l.survivallevelTime = r.Int("survivallevelTime", 0, 3600);
  l.location = r.Int("location", 0, 4);
  // The default -1 lies outside the accepted 0 to 7, so "no target" is expressed by leaving the
  // key out, not by writing -1.
  l.duelTarget = r.IntOr("duelTarget", -1, 0, kMaxOpponents - 1);
  l.respawnable = r.IntsOr("respawnable", 0, kMaxOpponents - 1);
  l.playerSpawn = ReadSpot(r.Object("playerSpawn"), 20);
  std::vector<ObjectReader> opponents = r.Objects("opponents", 0);
  // An oversized list gives one error and is then emptied, so no entry is parsed: 9 opponents
  // leave l.opponents empty, while 8 are all read.
  if (opponents.size() > kMaxOpponents) {
    errors.Add("opponents",
               "has " + std::to_string(opponents.size()) + " entries (at most " + std::to_string(kMaxOpponents) + ")");
    opponents.clear();
  }
  for (ObjectReader o : opponents) {
    Opponent op;
    op.spawn = ReadSpot(o.Object("spawn"), 20);
    op.lineOffset = o.Number("lineOffset", -20, 20);
    op.firstWaypoint = o.Int("firstWaypoint", 0, 100000);
    l.opponents.push_back(op);
    o.RejectUnknown();
  }
  l.track = ReadTrack(r.Object("track"));
  r.RejectUnknown();
  return l;
}

// Spawns are written as nested spot objects, matching ReadSpot, unlike the flat spots of the
// track's placements.
nlohmann::ordered_json WriteLevel(const LevelContent& l) {
  ojson opponents = ojson::array();
  for (const Opponent& o : l.opponents)
    opponents.push_back(
        {{"spawn", SpotJson(o.spawn)}, {"lineOffset", o.lineOffset}, {"firstWaypoint", o.firstWaypoint}});
  ojson j = {{"name", l.name},
             {"levelindex", l.levelindex},
             {"RaceMode", l.RaceMode},
             {"CheckPoint", l.CheckPoint},
             {"combatmode", l.combatmode},
             {"survivalMode", l.survivalMode},
             {"racePrice", l.racePrice},
             {"TotalEnemies", l.TotalEnemies},
             {"laps", l.laps},
             {"checkpoints", l.checkpoints},
             {"checkpointtime", l.checkpointtime},
             {"checkpointstarttime", l.checkpointstarttime},
             {"survivallevelTime", l.survivallevelTime},
             {"location", l.location},
             {"playerSpawn", SpotJson(l.playerSpawn)},
             {"opponents", opponents},
             {"track", TrackJson(l.track)}};
  // Writing -1 would fail the reader's 0 to 7 range, so an unset target must stay out of the file.
  if (l.duelTarget >= 0) j["duelTarget"] = l.duelTarget;
  if (!l.respawnable.empty()) j["respawnable"] = l.respawnable;
  return j;
}

}  // namespace tf
