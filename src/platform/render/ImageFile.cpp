/*
 * Moves RGBA8 pixels between memory and image files through stb, reporting failure as false plus a
 * message.
 */
#include "platform/render/ImageFile.h"

#include <cstring>

#include <stb_image.h>
#include <stb_image_write.h>

namespace tf {

bool ImageFile::ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba,
                        std::string& error) {
  int channels = 0;
  // The 4 makes stb convert to RGBA whatever the file holds; channels only receives the file's own
  // count.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    error = "cannot read image " + path + ": " + (why ? why : "unknown error");
    return false;
  }
  rgba.assign(data, data + static_cast<std::size_t>(width) * height * 4);
  stbi_image_free(data);
  return true;
}

bool ImageFile::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                         std::string& error) {
  // stb is given no buffer length, so a short array must be stopped here.
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
    error = "cannot write image " + path + ": no pixels";
    return false;
  }
  // The last argument is the row stride in bytes.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
    error = "cannot write image " + path + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

}  // namespace tf
