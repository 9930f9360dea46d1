// The level manager's analytics events. Every name is a fixed text followed
// by the level number, and each kind of event covers its own range of
// levels; a level outside the range sends nothing. The first result of a
// level (clear or fail, whichever comes first) also sends "_1stAttempt",
// remembered in the stored "firsttime_" + group + level.
#pragma once

#include <string_view>

namespace tf {

enum class EventGroup { Racesprint, Racelaps, Racecheckpoint, CombatRace };

// A level's name part of the event names ("Racesprint", ...).
std::string_view NameOf(EventGroup group);

// "clear_" + group + level: "_1stAttempt" once, then "_overall".
void SendClearEvents(EventGroup group, int level);
// The same with "fail_".
void SendFailEvents(EventGroup group, int level);
// The race group a loss at this level is reported under, if any.
bool RaceFailGroup(int level, EventGroup& group);
// The next-level button's events.
void SendNextEvents(int level);
// The restart button's events.
void SendRestartEvents(int level);
// name + level, e.g. "start_Racesprint7".
void SendLevelEvent(std::string_view name, int level);

}  // namespace tf
