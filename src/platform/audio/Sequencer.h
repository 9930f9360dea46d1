// A tiny tracker for the music loops: a grid of sixteenth notes in 4/4, a few
// chiptune and rock instruments, and a loop buffer that notes ring into and
// wrap around, so the end of the loop flows into its start.
//
// Melodies are written as text, one token per grid cell of `stepsPerToken`
// sixteenths: a note ("A4", "F#5", "Bb3"), "-" to hold the previous note, "."
// for a rest; "|" marks bars and is skipped.
#pragma once

#include <string_view>
#include <vector>

namespace tf {

class Sequencer {
 public:
  enum class Instrument { Lead, Arp, Bass, Chug, Kick, Snare, Hat };

  Sequencer(float bpm, int bars);

  // Adds one note: start and length in sixteenths, pitch as a MIDI number.
  void Note(Instrument instrument, int step, int steps, int midi, float level);
  // Adds a melody in the text form above; returns false on a bad token.
  bool Melody(Instrument instrument, std::string_view text, int stepsPerToken, float level);
  // Repeats a one-bar drum pattern ("x" hit, "." none; its length sets the grid) over every bar.
  void Drums(Instrument drum, std::string_view bar, float level);

  int totalSteps() const { return bars_ * 16; }
  // MIDI numbers of every pitched note added, in order (drums not included).
  const std::vector<int>& notes() const { return notes_; }
  // The loop, peak-normalised.
  std::vector<float> Render(float peak) const;

  // MIDI number of a note name like "C4" or "F#5", or -1.
  static int ParseNote(std::string_view name);

 private:
  std::vector<float> Voice(Instrument instrument, float hz, float seconds) const;

  float stepSeconds_;
  int bars_;
  std::vector<float> loop_;
  std::vector<int> notes_;
};

}  // namespace tf
