// location_sheet OUT.png IN1.png ... : the screenshots side by side, each
// shrunk to a 384-pixel-wide thumbnail, on a dark strip.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/render/ImageFile.h"

namespace {

constexpr int kThumbWidth = 384, kGap = 6;

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

// Box filter: every thumbnail pixel averages the source pixels under it.
void Shrink(const Image& in, Image& out, int left, int top, int width, int height) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Each range ends where the next begins, so no source pixel is skipped or counted twice.
      // With a source 1000 wide, x = 0 covers columns 0 to 1 and x = 1 covers 2 to 4.
      const int x0 = x * in.width / width, x1 = (x + 1) * in.width / width;
      const int y0 = y * in.height / height, y1 = (y + 1) * in.height / height;
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0, n = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx, ++n) sum += in.rgba[static_cast<size_t>((sy * in.width + sx) * 4 + c)];
        // A source smaller than the thumbnail can give an empty range; dividing by 1 then writes 0
        // instead of dividing by zero.
        out.rgba[static_cast<size_t>(((top + y) * out.width + left + x) * 4 + c)] = static_cast<std::uint8_t>(
            sum / (n ? n : 1));
      }
    }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: location_sheet OUT.png IN.png...\n");
    return 2;
  }
  std::vector<Image> shots(static_cast<size_t>(argc - 2));
  std::string error;
  for (size_t i = 0; i < shots.size(); ++i)
    if (!tf::ImageFile::ReadPng(argv[i + 2], shots[i].width, shots[i].height, shots[i].rgba, error)) {
      std::fprintf(stderr, "location_sheet: %s\n", error.c_str());
      return 1;
    }
  // The first image sets the height for all: 1920x1080 gives 384 * 1080 / 1920 = 216. Images of
  // other proportions are stretched to fit.
  const int thumbHeight = kThumbWidth * shots[0].height / shots[0].width;
  Image sheet;
  // One gap on the left and one after each thumbnail: three images make 6 + 3 * 390 = 1176 pixels.
  sheet.width = kGap + static_cast<int>(shots.size()) * (kThumbWidth + kGap);
  sheet.height = thumbHeight + 2 * kGap;
  sheet.rgba.assign(static_cast<size_t>(sheet.width * sheet.height * 4), 24);
  // The fill above also set alpha to 24, so every fourth byte is raised to 255 to make the strip
  // opaque.
  for (size_t i = 3; i < sheet.rgba.size(); i += 4) sheet.rgba[i] = 255;
  for (size_t i = 0; i < shots.size(); ++i)
    Shrink(shots[i], sheet, kGap + static_cast<int>(i) * (kThumbWidth + kGap), kGap, kThumbWidth, thumbHeight);
  if (!tf::ImageFile::WritePng(argv[1], sheet.width, sheet.height, sheet.rgba, error)) {
    std::fprintf(stderr, "location_sheet: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
