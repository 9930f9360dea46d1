/*
 * Turns 16-bit samples into a WAV byte image and parses such a file back into a mono clip. Both
 * public writers go through WritePcm, which builds the header and samples in memory with Put16 and
 * Put32 and then writes them in one go. Read loads the whole file, walks its chunks in order and
 * returns at the first data chunk, using the format taken from an earlier fmt chunk. Failures go
 * through Fail, so the reason reaches the caller when an error string was passed.
 */
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace tf {
namespace {

// Low byte first whatever the host's byte order: 0x1234 becomes 34 12.
void Put16(std::vector<char>& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
void Put32(std::vector<char>& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xffff));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Little-endian, built from the highest byte down. The cast to unsigned char stops a byte such as
// 0xF0 from sign-extending over the others; the caller must have checked that the bytes exist.
std::uint32_t Get(const std::vector<char>& in, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return v;
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace

bool WavFile::Write(const AudioClip& clip, const std::string& path, std::string* error) {
  return WritePcm(clip.samples(), 1, clip.sampleRate(), path, error);
}

bool WavFile::WriteStereo(const std::vector<std::int16_t>& interleaved, int sampleRate, const std::string& path,
                          std::string* error) {
  return WritePcm(interleaved, 2, sampleRate, path, error);
}

bool WavFile::WritePcm(const std::vector<std::int16_t>& samples, int channels, int sampleRate, const std::string& path,
                       std::string* error) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto frameBytes = static_cast<std::uint16_t>(2 * channels);
  std::vector<char> out;
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // 36 is what follows this field before the samples: 4 for WAVE, 24 for the fmt chunk and 8 for
  // the data header.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, static_cast<std::uint16_t>(channels));
  Put32(out, static_cast<std::uint32_t>(sampleRate));
  Put32(out, static_cast<std::uint32_t>(sampleRate) * frameBytes);
  Put16(out, frameBytes);
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  std::ofstream file(path, std::ios::binary);
  // A file that failed to open also fails here, so one check covers both.
  if (!file.write(out.data(), static_cast<std::streamsize>(out.size())))
    return Fail(error, path + ": cannot write the file");
  return true;
}

std::shared_ptr<const AudioClip> WavFile::Read(const std::string& path, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return Fail(error, path + ": cannot open the file"), nullptr;
  std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 || std::memcmp(in.data() + 8, "WAVE", 4) != 0)
    return Fail(error, path + ": not a RIFF/WAVE file"), nullptr;

  int channels = 0, rate = 0, bits = 0;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= in.size();) {
    std::uint32_t size = Get(in, at + 4, 4);
    std::size_t body = at + 8;
    if (body + size > in.size()) return Fail(error, path + ": chunk runs past the end of the file"), nullptr;
    if (std::memcmp(in.data() + at, "fmt ", 4) == 0 && size >= 16) {
      if (Get(in, body, 2) != 1) return Fail(error, path + ": format is not PCM"), nullptr;
      channels = static_cast<int>(Get(in, body + 2, 2));
      rate = static_cast<int>(Get(in, body + 4, 4));
      bits = static_cast<int>(Get(in, body + 14, 2));
      haveFormat = true;
    } else if (std::memcmp(in.data() + at, "data", 4) == 0) {
      if (!haveFormat) return Fail(error, path + ": data before the fmt chunk"), nullptr;
      if (bits != 16 || channels < 1 || channels > 2 || rate <= 0)
        return Fail(error, path + ": need 16-bit mono or stereo, got " + std::to_string(bits) + "-bit with " +
                               std::to_string(channels) + " channels"),
               nullptr;
      // Whole frames only: 10 bytes of stereo give 10 / 2 / 2 = 2 frames and the last 2 bytes are
      // ignored.
      std::vector<std::int16_t> samples(size / 2 / static_cast<std::uint32_t>(channels));
      for (std::size_t i = 0; i < samples.size(); ++i) {
        int sum = 0;
        for (int c = 0; c < channels; ++c)
          sum += static_cast<std::int16_t>(
              Get(in, body + (i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) * 2, 2));
        // The sum is an int, so 30000 and 20000 average to 25000 without overflowing 16 bits.
        samples[i] = static_cast<std::int16_t>(sum / channels);
      }
      return std::make_shared<const AudioClip>(std::filesystem::path(path).stem().string(), std::move(samples), rate);
    }
    // Chunks are padded to even length: a 5-byte body at 44 puts the next chunk at 50.
    at = body + size + (size & 1);
  }
  return Fail(error, path + ": no data chunk"), nullptr;
}

}  // namespace tf
