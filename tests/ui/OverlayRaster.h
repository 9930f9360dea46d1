// Test helper: draws an OverlayList on the CPU (nearest texel, alpha
// blending) so UI output can be saved as PNG and looked at without GL.
#pragma once

#include <string>

#include "platform/render/Overlay.h"

namespace tf::test {

OverlayImage Rasterize(const OverlayList& list, int width, int height, glm::vec4 background);
// Writes straight RGBA; returns false when the file cannot be written.
bool SavePng(const OverlayImage& image, const std::string& path);

}  // namespace tf::test
