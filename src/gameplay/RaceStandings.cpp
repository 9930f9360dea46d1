/*
 * Fills the table from top to bottom each time it is enabled: finishers first, then drivers not
 * yet listed, then blanks. One row index runs through all three stages, so a stage starts where
 * the last one stopped and the list is cut short when the rows run out. The set of names is shared
 * too, which keeps a finisher from appearing again among the running trucks.
 */
#include "gameplay/RaceStandings.h"

#include <algorithm>
#include <set>
#include <string>

#include "gameplay/GManger.h"
#include "platform/ui/Text.h"
#include "presentation/Localization.h"
#include "tracking/CarPositioning.h"
#include "vehicles/EnemyManager.h"
#include "vehicles/EnemyRace_Manager.h"
#include "vehicles/PlayerManager.h"
#include "vehicles/PlayerRace_Manager.h"

namespace tf {
namespace {

constexpr glm::vec4 kPlayerRow{1.0f, 0.80f, 0.20f, 1.0f};
constexpr glm::vec4 kOtherRow{0.92f, 0.93f, 0.95f, 1.0f};

void Write(const Ref<Text>& label, const std::string& text, glm::vec4 colour) {
  if (!label) return;
  label->SetText(text);
  label->color = colour;
}

}  // namespace

void RaceStandings::OnEnable() {
  if (!gm) return;
  const std::string* player = gm->racemanager     ? &gm->racemanager->playerName
                              : gm->playermanager ? &gm->playermanager->playerName
                                                  : nullptr;
  std::set<std::string> listed;
  size_t row = 0;
  for (size_t i = 0; i < gm->playerNames.size() && row < rows.size(); ++i) {
    const std::string& name = gm->playerNames[i];
    // A repeated name uses up no row, so places have no gaps. With A, B, A, C the driver C gets
    // place 3, while the time is still read at C's own index, 3.
    if (!listed.insert(name).second) continue;
    const bool mine = player && name == *player;
    const glm::vec4 colour = mine ? kPlayerRow : kOtherRow;
    Write(rows[row].place, std::to_string(row + 1), colour);
    Write(rows[row].name, name, colour);
    // A new player has no name yet: the same default the HUD shows.
    if (name.empty() && rows[row].name) Localization::Show(*rows[row].name, "race_default_name", "");
    Write(rows[row].time, i < gm->finaltime.size() ? gm->finaltime[i] : "", colour);
    ++row;
  }
  // The trucks still out on the track follow in their race order, without a time.
  struct Running {
    int place;
    std::string name;
  };
  std::vector<Running> running;
  for (const Ref<GameObject>& truck : gm->Totalenemy) {
    if (!truck) continue;
    const CarPositioning* record = truck->GetComponent<CarPositioning>();
    std::string name;
    if (auto* race = truck->GetComponent<EnemyRace_Manager>()) name = race->enemyName;
    if (auto* combat = truck->GetComponent<EnemyManager>()) name = combat->enemyName;
    // A truck without a positive place gets 1000, which puts it behind the ranked ones; the stable
    // sort leaves equal places in Totalenemy order.
    if (listed.insert(name).second) running.push_back({record && record->place > 0 ? record->place : 1000, name});
  }
  std::stable_sort(running.begin(), running.end(),
                   [](const Running& a, const Running& b) { return a.place < b.place; });
  for (size_t i = 0; i < running.size() && row < rows.size(); ++i, ++row) {
    Write(rows[row].place, std::to_string(row + 1), kOtherRow);
    Write(rows[row].name, running[i].name, kOtherRow);
    Write(rows[row].time, "--:--", kOtherRow);
  }
  // Clears whatever an earlier opening left in the unused rows.
  for (; row < rows.size(); ++row)
    for (const Ref<Text>& label : {rows[row].place, rows[row].name, rows[row].time}) Write(label, "", kOtherRow);
}

}  // namespace tf
