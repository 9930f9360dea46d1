// PNG in and out (stb): textures from disk and screenshots to disk. Errors
// come back as one line naming the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tf {

class ImageFile {
 public:
  // Reads any PNG as RGBA8, rows top to bottom.
  static bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                      std::string& error);
  // Writes RGBA8 rows top to bottom.
  static bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                       std::string& error);
};

}  // namespace tf
