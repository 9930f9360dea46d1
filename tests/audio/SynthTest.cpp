/*
 * Checks the synthesised sounds by measurement instead of by ear. Most clip tests walk through the
 * sound bank, so a new entry is covered without new test code, and judge each clip by its
 * statistics. Others look at the raw synthesiser output or at the score's notes. The last ones
 * check the bank and the sequencer themselves, catching log output through a temporary sink.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ClipStats.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Sequencer.h"
#include "platform/audio/SoundBank.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

namespace tf {
namespace {

TEST(SynthClips, EveryClipIsAudibleUnclippedAndOfSaneLength) {
  for (const auto& entry : SoundBank::entries()) {
    SCOPED_TRACE(std::string(entry.name));
    auto clip = SoundBank::Get(entry.name);
    // Fatal, because the clip is dereferenced from here on.
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), entry.name);
    EXPECT_EQ(clip->sampleRate(), Synth::kSampleRate);
    ClipStats s = Measure(*clip);
    EXPECT_GT(s.rmsDb, -35.0f) << "too quiet";
    EXPECT_GT(s.peak, 0.3f);
    EXPECT_LT(s.peak, 0.95f);
    EXPECT_EQ(s.clipped, 0);
    EXPECT_LT(std::fabs(s.dc), 0.01f);
    EXPECT_GE(s.seconds, 0.03f);
    EXPECT_LE(s.seconds, entry.loop ? 30.0f : 4.0f);
  }
}

TEST(SynthClips, OneShotsStartAndEndAtRest) {
  for (const auto& entry : SoundBank::entries()) {
    if (entry.loop) continue;
    SCOPED_TRACE(std::string(entry.name));
    ClipStats s = Measure(*SoundBank::Get(entry.name));
    // A clip that starts or ends away from zero makes a click. The limit is about 328 on the
    // 16-bit scale.
    EXPECT_LT(s.firstAbs, 0.01f);
    EXPECT_LT(s.lastAbs, 0.01f);
  }
}

TEST(SynthClips, LoopsJoinWithoutAJump) {
  int loops = 0;
  for (const auto& entry : SoundBank::entries()) {
    if (!entry.loop) continue;
    ++loops;
    SCOPED_TRACE(std::string(entry.name));
    ClipStats s = Measure(*SoundBank::Get(entry.name));
    // The seam may step no more than the clip itself does almost everywhere.
    EXPECT_LE(s.seamStep, s.typicalStep);
    EXPECT_GT(s.seconds, 1.0f);
  }
  // Guards the loop above: an entry that lost its loop flag would be skipped there without
  // failing.
  EXPECT_EQ(loops, 3) << "engine and two music loops";
}

TEST(SynthClips, EngineLoopHoldsWholeCyclesAtItsRpm) {
  auto clip = SoundBank::Get("engine");
  // A V8 fires four times a revolution; the loop is ten two-revolution cycles.
  float cycles = clip->length() * Synth::kEngineRpm / 60.0f / 2.0f;
  // Length times revolutions per second, halved, gives the cycles: at 1200 rpm, for example, 1 s
  // holds 20 revolutions and so 10 cycles. A fraction of a cycle would make the engine stumble at
  // each repeat.
  EXPECT_NEAR(cycles, std::round(cycles), 1e-3f);
  EXPECT_NEAR(cycles, 10.0f, 1e-3f);
}

TEST(SynthClips, CountdownBeepsOnEachSecondAndGoIsHigher) {
  auto count = Synth::Countdown();
  // Mean square over a window given in seconds. The sum stops at the end of the clip but is still
  // divided by the whole window, so a part beyond the end counts as silence.
  auto energy = [&](float from, float to) {
    double sum = 0;
    auto a = static_cast<std::size_t>(from * Synth::kSampleRate), b = static_cast<std::size_t>(to * Synth::kSampleRate);
    for (std::size_t i = a; i < b && i < count.size(); ++i) sum += count[i] * count[i];
    return sum / static_cast<double>(b - a);
  };
  for (float beat : {0.0f, 1.0f, 2.0f, 3.0f}) {
    EXPECT_GT(energy(beat + 0.02f, beat + 0.15f), 0.05) << "sound at " << beat << " s";
    // The last beat is the go signal, for which no silence is asked.
    if (beat < 3.0f) {
      EXPECT_LT(energy(beat + 0.3f, beat + 0.9f), 1e-6) << "silence after " << beat << " s";
    }
  }
  // Rising zero crossings per second. Dividing by the length makes clips of different duration
  // comparable.
  auto crossings = [](const std::vector<float>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return static_cast<float>(n) * Synth::kSampleRate / static_cast<float>(s.size());
  };
  EXPECT_GT(crossings(Synth::Go()), 1.5f * crossings(Synth::Beep()));
}

TEST(SynthClips, MusicStaysInKey) {
  struct Case {
    const char* song;
    Sequencer score;
    std::vector<int> scale;  // pitch classes, C = 0
  } cases[] = {
      {"menu", Synth::MenuSong(), {9, 11, 0, 2, 4, 5, 7}},  // A natural minor
      {"race", Synth::RaceSong(), {4, 6, 7, 9, 11, 0, 2}},  // E natural minor
  };
  for (const Case& c : cases) {
    // An empty or very short score would pass the key check without proving anything.
    ASSERT_GT(c.score.notes().size(), 100u) << c.song;
    // The remainder drops the octave: 69 % 12 = 9, an A, which both scales contain. Note 65 gives
    // 5, an F, allowed in the menu song but not in the race song.
    for (int midi : c.score.notes())
      EXPECT_NE(std::find(c.scale.begin(), c.scale.end(), midi % 12), c.scale.end()) << c.song << " plays " << midi;
  }
}

TEST(SoundBankTest, BuildsEachClipOnceAndNamesUnknownOnes) {
  // Compares pointers, not contents: the second request must return the very same clip.
  EXPECT_EQ(SoundBank::Get("coin"), SoundBank::Get("coin"));
  std::string logged;
  SetLogSink([&](std::string_view line) { logged += line; });
  EXPECT_EQ(SoundBank::Get("kazoo"), nullptr);
  SetLogSink(nullptr);
  EXPECT_NE(logged.find("'kazoo'"), std::string::npos) << logged;
}

TEST(SequencerTest, ParsesNoteNames) {
  struct Case {
    const char* name;
    int midi;
  } cases[] = {{"A4", 69}, {"C4", 60}, {"F#5", 78}, {"Bb3", 58}, {"E1", 28},
               {"H4", -1}, {"A", -1},  {"C#", -1},  {"A44", -1}, {"a4", -1}};
  for (const Case& c : cases) EXPECT_EQ(Sequencer::ParseNote(c.name), c.midi) << c.name;
}

TEST(SequencerTest, ABadMelodyTokenIsReportedAndSkipped) {
  Sequencer song(120.0f, 1);
  std::string logged;
  SetLogSink([&](std::string_view line) { logged += line; });
  EXPECT_FALSE(song.Melody(Sequencer::Instrument::Lead, "A4 - Q9 | C5", 4, 0.5f));
  SetLogSink(nullptr);
  EXPECT_NE(logged.find("'Q9'"), std::string::npos) << logged;
  // After the bad melody the same sequencer still accepts a good one.
  EXPECT_TRUE(song.Melody(Sequencer::Instrument::Lead, "A4 - . C5", 4, 0.5f));
}

}  // namespace
}  // namespace tf
