// The game's build list: the four scenes in their fixed order. Scene code
// loads them by these indices and names, so the order is part of the game.
#pragma once

#include <string_view>

namespace tf {

inline constexpr std::string_view kStartupScene = "Startup";
inline constexpr std::string_view kMainMenuScene = "MainMenu";
inline constexpr std::string_view kDeathRaceScene = "DeathRace_Final";
inline constexpr std::string_view kStuntScene = "Stunt";

// Adds the scenes to the engine's build list: 0 start-up, 1 main menu, 2 race
// and combat levels, 3 stunt levels.
void RegisterScenes();

// Builders, one per scene.
void BuildStartupScene();
void BuildMainMenuScene();
void BuildDeathRaceScene();
void BuildStuntScene();

}  // namespace tf
