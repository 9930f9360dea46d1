/*
 * Reads, writes and checks stunt levels, and settles how wide an obstacle is and whether a truck
 * drives over it. ReadStuntLevel and WriteStuntLevel use the same keys, so a new field has to go
 * into both. The reader gives each value its own range, while CheckStuntLevel tests how the values
 * fit together along the route; both report into ContentErrors.
 */
#include "content/StuntLevel.h"

#include <algorithm>
#include <cmath>

#include "content/ObjectReader.h"
#include "content/Route.h"
#include "content/RouteCheck.h"

namespace tf {

double ObstacleAcross(const StuntObstacle& o, double courseWidth) {
  // The across field is ignored here: a 14 m course gives 2 * 2.8 = 5.6 m, and courses narrower
  // than 10 m get the 4 m minimum.
  if (DrivenOver(o)) return 2 * std::max(2.0, courseWidth * 0.2);
  if (o.across > 0) return o.across;
  if (o.kind == "container") return 2.4;
  if (o.kind == "pipe") return 1.0;
  if (o.kind == "barrier") return 0.5;
  return 2.0;
}

bool DrivenOver(const StuntObstacle& o) { return o.kind == "ramp" || o.kind == "bumps"; }

StuntLevel ReadStuntLevel(const nlohmann::json& json, ContentErrors& errors) {
  ObjectReader r(json, "", errors);
  StuntLevel s;
  s.name = r.Text("name");
  s.racePrice = r.Int("racePrice", 0, 1000000);
  ObjectReader spawn = r.Object("spawn");
  s.spawn = {spawn.Number("distance", 0, 100000), spawn.Number("offset", -20, 20)};
  spawn.RejectUnknown();
  ObjectReader c = r.Object("course");
  // The three numbers are x, z and elevation, in the order WriteStuntLevel puts them.
  for (const std::vector<double>& p : c.Tuples("points", 3, 3, -20000, 20000)) s.points.push_back({p[0], p[1], p[2]});
  s.width = c.Number("width", 6, 40);
  s.surface = c.Choice("surface", {"road", "dirt", "grass", "snow", "sand", "mud", "ice"});
  s.shoulder = c.Number("shoulder", 0, 20);
  s.finishDistance = c.Number("finishDistance", 0, 100000);
  for (ObjectReader& o : c.Objects("obstacles", 1)) {
    StuntObstacle ob;
    ob.tag = o.Choice("tag", {"stuntobj", "stuntfence", "Fence", "Restfence", "Untagged"});
    ob.kind = o.Choice("kind", {"ramp", "barrier", "container", "tyrestack", "pipe", "bumps"});
    ob.at = {o.Number("distance", 0, 100000), o.Number("offset", -50, 50)};
    ob.length = o.Number("length", 0.5, 60);
    ob.height = o.Number("height", 0.2, 10);
    // The default 0 lies below the range of 0.5 to 12, so it cannot be mistaken for a width given
    // in the file.
    ob.across = o.NumberOr("across", 0, 0.5, 12);
    o.RejectUnknown();
    s.obstacles.push_back(ob);
  }
  c.RejectUnknown();
  r.RejectUnknown();
  return s;
}

nlohmann::ordered_json WriteStuntLevel(const StuntLevel& s) {
  using ojson = nlohmann::ordered_json;
  ojson points = ojson::array();
  for (const ControlPoint& p : s.points) points.push_back({p.x, p.z, p.elevation});
  ojson obstacles = ojson::array();
  for (const StuntObstacle& o : s.obstacles) {
    ojson obstacle = {{"tag", o.tag},          {"kind", o.kind},     {"distance", o.at.distance},
                      {"offset", o.at.offset}, {"length", o.length}, {"height", o.height}};
    // Written just when set, because a 0 would fall outside the range the reader asks for.
    if (o.across > 0) obstacle["across"] = o.across;
    obstacles.push_back(obstacle);
  }
  return {{"name", s.name},
          {"racePrice", s.racePrice},
          {"spawn", {{"distance", s.spawn.distance}, {"offset", s.spawn.offset}}},
          {"course",
           {{"width", s.width},
            {"surface", s.surface},
            {"shoulder", s.shoulder},
            {"finishDistance", s.finishDistance},
            {"points", points},
            {"obstacles", obstacles}}}};
}

void CheckStuntLevel(const StuntLevel& s, ContentErrors& errors) {
  // The reader's range includes 0, so a price of 0 is caught here.
  if (s.racePrice <= 0) errors.Add("racePrice", "a stunt level pays a price above 0");
  // The checks below measure against the route, so a bad span ends the check early.
  if (!CheckRouteSpan(s.points, false, "course.points", errors)) return;
  const Route route(s.points, false);
  // The corridor includes both shoulders: 14 m of road with 3 m shoulders makes 20 m.
  CheckDrivableRoute(s.points, route, s.width + 2 * s.shoulder, "course.points", errors);
  if (route.empty()) return;
  if (s.spawn.distance > route.length()) errors.Add("spawn.distance", "is past the end of the course");
  // On a 14 m road the spawn may lie up to 5.5 m from the centre.
  if (std::abs(s.spawn.offset) > s.width / 2 - 1.5) errors.Add("spawn.offset", "puts the truck at the road's edge");
  if (s.finishDistance <= s.spawn.distance + 100 || s.finishDistance > route.length())
    errors.Add("course.finishDistance", "the finish line lies on the course, at least 100 m ahead of the spawn");
  bool strikes = false;
  for (size_t i = 0; i < s.obstacles.size(); ++i) {
    const StuntObstacle& o = s.obstacles[i];
    const std::string path = "course.obstacles[" + std::to_string(i) + "]";
    // This is the exact end of a ramp, which starts at its distance. A solid obstacle is centred
    // there, so it keeps half its length to spare.
    if (o.at.distance + o.length > route.length()) errors.Add(path + ".distance", "runs past the end of the course");
    if (std::abs(o.at.offset) > s.width / 2 + s.shoulder) errors.Add(path + ".offset", "puts it off the course");
    // Ramps and bumps are driven over, so they carry no rule; everything else does.
    const bool drivable = DrivenOver(o);
    // A ramp tagged "stuntobj" compares true with false and a barrier tagged "Untagged" false with
    // true, so both are reported. An empty tag or kind leaves nothing to compare and is passed
    // over.
    if (!o.tag.empty() && !o.kind.empty() && drivable != (o.tag == "Untagged"))
      errors.Add(path + ".tag", drivable ? "a " + o.kind + " is driven over and is \"Untagged\""
                                         : "a " + o.kind + " needs a stunt tag, not \"Untagged\"");
    if (o.across > 0 && drivable) errors.Add(path + ".across", "a " + o.kind + " spans the course by its width");
    strikes = strikes || o.tag == "stuntobj";
  }
  if (!strikes) errors.Add("course.obstacles", "a stunt course has at least one \"stuntobj\" obstacle");
}

}  // namespace tf
