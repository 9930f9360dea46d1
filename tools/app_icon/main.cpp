// Writes the application icon in every size of the desktop icon theme:
// app_icon OUTPUT_DIR makes OUTPUT_DIR/NxN/apps/trailfire.png, as the hicolor theme lays them out.
#include <filesystem>
#include <iostream>

#include "AppIcon.h"
#include "platform/render/ImageFile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: app_icon OUTPUT_DIR\n";
    return 2;
  }
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::filesystem::path dir = std::filesystem::path(argv[1]) /
                                      (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / "trailfire.png";
    const tf::OverlayImage icon = tf::AppIcon::Draw(size);
    std::string error = ec ? "cannot create " + dir.string() + ": " + ec.message() : "";
    if (error.empty()) tf::ImageFile::WritePng(file.string(), size, size, icon.rgba, error);
    if (!error.empty()) {
      std::cerr << "app_icon: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
