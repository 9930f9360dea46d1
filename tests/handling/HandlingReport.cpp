// Prints the handling of the race line-up as the tables in docs/trucks.md.
//   handling_report [data-dir [surface]]
#include <cstdio>

#include "HandlingRig.h"

// Measures each truck of the line-up on one surface and prints it as one table row, in the order
// the names were loaded. Both arguments are positional, so naming a surface means naming the data
// directory too.
int main(int argc, char** argv) {
  using namespace tf::handling;
  LineUp lineUp = LoadLineUp(argc > 1 ? argv[1] : "data");
  const char* surface = argc > 2 ? argv[2] : "dirt";
  std::printf(
      "| truck | step: 63 %% s | overshoot | g | half stick: 63 %% s | overshoot | slalom: 63 %% s | g | lane change: "
      "63 %% s | overshoot | heading off, deg | hairpin: s | g |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  for (size_t i = 0; i < lineUp.names.size(); ++i) {
    Report r = Measure(lineUp.templates.raceCars[i], surface);
    // The values must follow the column order of the header row. Overshoot is held as a fraction,
    // so 0.12 prints as 12 %.
    std::printf("| %s | %.2f | %.0f %% | %.2f | %.2f | %.0f %% | %.2f | %.2f | %.2f | %.0f %% | %.1f | %.1f | %.2f |\n",
                lineUp.names[i].c_str(), r.step.delay63, 100 * r.step.overshoot, r.step.lateralG, r.halfStick.delay63,
                100 * r.halfStick.overshoot, r.slalom.delay63, r.slalom.lateralG, r.laneChange.delay63,
                100 * r.laneChange.overshoot, r.laneChangeHeading, r.hairpinSeconds, r.hairpin.lateralG);
  }
  return 0;
}
