// Prints the handling of the race line-up as the table in docs/trucks.md.
//   handling_report [data-dir]
#include <cstdio>

#include "HandlingRig.h"

int main(int argc, char** argv) {
  using namespace tf::handling;
  LineUp lineUp = LoadLineUp(argc > 1 ? argv[1] : "data");
  std::printf(
      "| truck | step: 63 %% s | overshoot | g | slalom: 63 %% s | g | lane change: 63 %% s | overshoot | heading off, "
      "deg | hairpin: s | g |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (size_t i = 0; i < lineUp.names.size(); ++i) {
    Report r = Measure(lineUp.templates.raceCars[i]);
    std::printf("| %s | %.2f | %.0f %% | %.2f | %.2f | %.2f | %.2f | %.0f %% | %.1f | %.1f | %.2f |\n",
                lineUp.names[i].c_str(), r.step.delay63, 100 * r.step.overshoot, r.step.lateralG, r.slalom.delay63,
                r.slalom.lateralG, r.laneChange.delay63, 100 * r.laneChange.overshoot, r.laneChangeHeading,
                r.hairpinSeconds, r.hairpin.lateralG);
  }
  return 0;
}
