/*
 * Builds analytics event names from a prefix, a group and a level number and hands them to
 * CustomAnalytics. Clear and fail results share one path, which checks the group's level range and
 * a stored flag. Next and restart events carry ranges of their own and store nothing.
 */
#include "gameplay/LevelEvents.h"

#include <climits>
#include <string>

#include "gameplay/CustomAnalytics.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

struct LevelRange {
  int first, last;
  bool Contains(int level) const { return level >= first && level <= last; }
};

// The levels whose results a group reports.
LevelRange ResultRange(EventGroup group) {
  switch (group) {
    case EventGroup::Racesprint: return {INT_MIN, 18};
    case EventGroup::Racelaps: return {19, 28};
    case EventGroup::Racecheckpoint: return {29, 35};
    case EventGroup::CombatRace: return {36, 56};
  }
  // An empty range, since first is above last: a value outside the four groups contains no level
  // and so sends nothing.
  return {0, -1};
}

void SendResultEvents(std::string_view result, EventGroup group, int level) {
  if (!ResultRange(group).Contains(level)) return;
  const std::string stem = std::string(result) + std::string(NameOf(group)) + std::to_string(level);
  // The key leaves out the result, so clear and fail share it: a first fail at level 20 sends
  // "fail_Racelaps20_1stAttempt" and "fail_Racelaps20_overall", a later clear only
  // "clear_Racelaps20_overall".
  const std::string firstKey = "firsttime_" + std::string(NameOf(group)) + std::to_string(level);
  if (PlayerPrefs::GetInt(firstKey) == 0) {
    PlayerPrefs::SetInt(firstKey, 1);
    CustomAnalytics::eventMessage(stem + "_1stAttempt");
  }
  CustomAnalytics::eventMessage(stem + "_overall");
}

void SendIfIn(std::string_view name, LevelRange range, int level) {
  if (range.Contains(level)) SendLevelEvent(name, level);
}

}  // namespace

std::string_view NameOf(EventGroup group) {
  switch (group) {
    case EventGroup::Racesprint: return "Racesprint";
    case EventGroup::Racelaps: return "Racelaps";
    case EventGroup::Racecheckpoint: return "Racecheckpoint";
    case EventGroup::CombatRace: return "CombatRace";
  }
  return "";
}

void SendClearEvents(EventGroup group, int level) { SendResultEvents("clear_", group, level); }

void SendFailEvents(EventGroup group, int level) { SendResultEvents("fail_", group, level); }

// Combat levels are not tried. On false, group keeps the caller's value, so read it only after
// true.
bool RaceFailGroup(int level, EventGroup& group) {
  for (EventGroup g : {EventGroup::Racesprint, EventGroup::Racelaps, EventGroup::Racecheckpoint}) {
    if (ResultRange(g).Contains(level)) {
      group = g;
      return true;
    }
  }
  return false;
}

// The ranges do not overlap, so a level sends at most one event; level 35 lies in none.
void SendNextEvents(int level) {
  SendIfIn("next_Racesprint", {INT_MIN, 18}, level);
  SendIfIn("next_Racelaps", {19, 28}, level);
  SendIfIn("next_Racecheckpoint", {29, 34}, level);
  SendIfIn("next_CombatRace", {36, 55}, level);
}

void SendRestartEvents(int level) {
  SendIfIn("restart_Racesprint", {INT_MIN, 17}, level);
  SendIfIn("restart_Racelaps", {19, 28}, level);
  SendIfIn("restart_Racecheckpoint", {29, 34}, level);
  SendIfIn("restart_CombatRace", {36, 50}, level);
}

void SendLevelEvent(std::string_view name, int level) {
  CustomAnalytics::eventMessage(std::string(name) + std::to_string(level));
}

}  // namespace tf
