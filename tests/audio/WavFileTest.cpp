/*
 * Writes clips to WAV files and reads them back, then feeds the reader broken files and a missing
 * one. A failed read must return null and explain itself in the error string.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

namespace tf {
namespace {

// The process id keeps test runs going on at the same time from sharing a file.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("tf_wav_" + std::to_string(::getpid()) + "_" + name)).string();
}

TEST(WavFileTest, RoundTripsAClip) {
  // Includes both ends of the 16-bit range, where a scaling or sign mistake would show.
  AudioClip clip("blip", {0, 1000, -32768, 32767, -5}, 22050);
  std::string path = TempPath("blip.wav");
  ASSERT_TRUE(WavFile::Write(clip, path));
  std::string error;
  auto back = WavFile::Read(path, &error);
  ASSERT_NE(back, nullptr) << error;
  EXPECT_EQ(back->samples(), clip.samples());
  EXPECT_EQ(back->sampleRate(), 22050);
  // The clip's name is not stored: it comes back as the file name without its extension.
  EXPECT_EQ(back->name(), "tf_wav_" + std::to_string(::getpid()) + "_blip");
  std::filesystem::remove(path);
}

TEST(WavFileTest, BadFilesAreRejectedWithTheirName) {
  std::string path = TempPath("bad.wav");
  // Rows with zero bytes give their length explicitly, as a plain literal would end at the first
  // zero.
  struct Case {
    std::string bytes, reason;
  } cases[] = {
      {"hello", "not a RIFF/WAVE"},
      {std::string("RIFF\x04\0\0\0WAVEdata\x02\0\0\0\0\0", 22), "data before the fmt chunk"},
      {std::string("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xac\0\0\x88\x58\x01\0\x02\0\x08\0data\x02\0\0\0\0\0",
                   46),
       "need 16-bit"},
      {std::string("RIFF\0\0\0\0WAVEfmt \xff\0\0\0", 20), "past the end"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Read opens it.
    std::ofstream(path, std::ios::binary) << c.bytes;
    std::string error;
    EXPECT_EQ(WavFile::Read(path, &error), nullptr) << c.reason;
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  std::filesystem::remove(path);
  std::string error;
  EXPECT_EQ(WavFile::Read(path, &error), nullptr);
  EXPECT_NE(error.find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace tf
