// The size of the drawable area in pixels. The window sets it; headless runs
// keep the 1280x720 reference size unless told otherwise.
#pragma once

namespace tf {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace tf
