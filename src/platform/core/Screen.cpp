/*
 * Holds one process-wide drawable size, shared by every caller.
 */
#include "platform/core/Screen.h"

#include <algorithm>

namespace tf {
namespace {
int g_width = 1280;
int g_height = 720;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int width, int height) {
  // Clamps to at least 1: SetSize(0, -5) stores 1x1, so ratios never divide by zero.
  g_width = std::max(1, width);
  g_height = std::max(1, height);
}

}  // namespace tf
