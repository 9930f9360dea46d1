// The result screen's standings table: every truck that crossed the line, in
// the order it arrived, with its place, driver's name and time, then the
// trucks still out on the track in their race order; the player's row in gold. Filled each time the result screen
// opens, from the level manager's result lists (every finisher is appended there; a truck that reported twice is listed
// once).
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace tf {

class GManger;
class Text;

class RaceStandings final : public Component {
 public:
  struct Row {
    Ref<Text> place, name, time;
  };
  GManger* gm = nullptr;
  std::vector<Row> rows;  // made by the scene builder; rows past the finishers stay empty

  void OnEnable() override;
};

}  // namespace tf
