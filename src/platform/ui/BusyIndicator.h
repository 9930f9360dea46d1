// The platform's busy indicator: a spinner of twelve fading bars drawn on
// top of every canvas while it runs (loading between scenes). The style sets
// its size and shade (inversed styles are dark, for light backgrounds);
// DontShow runs it invisibly. It turns on unscaled time, so it keeps
// spinning while the game is paused or a scene is loading.
#pragma once

#include "platform/render/Overlay.h"

namespace tf {

enum class BusyStyle { DontShow, Large, InversedLarge, Small, InversedSmall };

class BusyIndicator {
 public:
  static void SetStyle(BusyStyle style);
  static BusyStyle style();
  static void Start();
  static void Stop();
  static bool isRunning();

  // For the UiSystem: advances the spin and draws it centred in the window.
  static void Advance(float unscaledSeconds);
  static void Draw(float scale, OverlayList& out);
  // Stops and forgets the style (engine start, tests).
  static void Reset();
};

}  // namespace tf
