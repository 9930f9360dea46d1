// The tags of the track's trigger volumes. The truck controllers react to
// the tag of the volume they enter; these names are the vocabulary they and
// the level builder share, so a typo cannot split them.
#pragma once

#include <string_view>

namespace tf::track_tags {

inline constexpr std::string_view kPositionSystem = "PositionSystem";    // a truck's position marker
inline constexpr std::string_view kLapbool = "lapbool";                  // arms the lap line
inline constexpr std::string_view kLapbooltwo = "lapbooltwo";            // disarms the lap line
inline constexpr std::string_view kLapcheck = "Lapcheck";                // the lap line
inline constexpr std::string_view kRaceCheckPoints = "RaceCheckPoints";  // checkpoint of a checkpoint race
inline constexpr std::string_view kCombatCheckPoint = "CombatCheckPoint";
inline constexpr std::string_view kFinishLine = "FinishLine";
inline constexpr std::string_view kReloadPosSystem = "ReloadPosSystem";  // shows a truck's markers again

}  // namespace tf::track_tags
