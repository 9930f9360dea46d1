/*
 * Works out banner sizes: a width of 1200 gives height 80, and 600 gives 50 rather than 40.
 */
#include "platform/ads/AdTypes.h"

#include <algorithm>

namespace tf {

AdSize AdSize::AnchoredAdaptive(int screenWidth) {
  const int height = std::clamp(screenWidth / 15, 50, 90);
  return {screenWidth, height};
}

}  // namespace tf
