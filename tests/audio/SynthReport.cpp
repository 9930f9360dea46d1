// Writes every synthesised clip as a WAV file and prints its measurements:
//   synth_report OUT_DIR
#include <cstdio>
#include <filesystem>
#include <string>

#include "ClipStats.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/WavFile.h"

int main(int argc, char** argv) {
  // Wrong usage ends with 2 and a failed write with 1, so a calling script can tell them apart.
  if (argc != 2) {
    std::fprintf(stderr, "usage: synth_report OUT_DIR\n");
    return 2;
  }
  // An existing directory is fine; a failure throws.
  std::filesystem::create_directories(argv[1]);
  std::printf("%-15s %5s %7s %7s %7s %8s %8s %8s %8s\n", "clip", "loop", "seconds", "peak", "rms dB", "clipped", "dc",
              "seam", "p99.9");
  for (const auto& entry : tf::SoundBank::entries()) {
    auto clip = tf::SoundBank::Get(entry.name);
    std::string path = std::string(argv[1]) + "/" + std::string(entry.name) + ".wav";
    std::string error;
    // The first failure ends the run, leaving the files already written in place.
    if (!tf::WavFile::Write(*clip, path, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    tf::ClipStats s = tf::Measure(*clip);
    // The widths must match the heading above. The "seam" column holds the seam step for loops but
    // the last sample's size for one-shots, since that is where each could click.
    std::printf("%-15s %5s %7.3f %7.3f %7.1f %8d %8.4f %8.4f %8.4f\n", clip->name().c_str(), entry.loop ? "yes" : "no",
                s.seconds, s.peak, s.rmsDb, s.clipped, s.dc, entry.loop ? s.seamStep : s.lastAbs, s.typicalStep);
  }
  return 0;
}
