// The game's icons and rounded shapes, drawn by our own code from signed
// distances into one sheet (white with antialiased alpha, tinted by the
// Image colour): driving controls, weapons, menu symbols, and nine-slice
// rounded panels and buttons. Built on first use.
#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Overlay.h"
#include "platform/ui/Sprite.h"

namespace tf {

enum class Icon {
  Lock,
  ArrowLeft,
  ArrowRight,
  ArrowUp,
  ArrowDown,
  GasPedal,
  BrakePedal,
  SteeringWheel,
  Nitro,
  Gun,
  Missile,
  Shield,
  Pause,
  Play,
  Sound,
  SoundOff,
  Music,
  Coin,
  Close,
  Check,
  Circle,
  Bar,
  Panel,
  Button,
  Count
};

class Icons {
 public:
  static const Sprite& Get(Icon icon);
  static std::string_view Name(Icon icon);
  // The whole sheet (for saving and inspecting).
  static std::shared_ptr<const OverlayImage> sheet();
  static constexpr int kCellSize = 128;
  static constexpr int kColumns = 8;
};

}  // namespace tf
