/*
 * Runs the tyre shop for both line-ups with one set of code. The public handlers build a Panel,
 * which bundles the preference keys, material and widgets of one line-up, and hand it to Refresh,
 * Preview or Buy. Ownership and the chosen design live in PlayerPrefs, while the material only
 * shows what was put on last. Preview leaves the design to be bought in Raceselected_lockTyre, a
 * field both panels share, and Buy picks it up from there.
 */
#include "menu/TyreShop.h"

#include <string>

#include "menu/GaragePurchase.h"
#include "menu/MainMenuManager.h"
#include "menu/VehicleShop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"

namespace tf {
namespace {

void Show(const Ref<GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

// Bounds-checked access: a negative or too large index gives null, so callers test the pointer
// instead of the range. The pointer leads into the list and must not be kept across a change of
// its size.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

// A Panel is built anew for each call because it copies the index of the vehicle in view and a raw
// material pointer. The lists, button and label are references to the shop's own fields. An index
// outside the line-up gives a null material, which PutOn skips.
TyreShop::Panel TyreShop::RacePanel() {
  const int car = menu->raceCar;
  const PlayerPro* pro = vehicles ? At(vehicles->playerDetails, car) : nullptr;
  return {"Player", "PlayerLastSelectedTyre", car,           pro ? pro->tyre.get() : nullptr,
          TyreLock, TyreSelectedTic,          TyreUnlockBtn, price};
}

TyreShop::Panel TyreShop::CombatPanel() {
  const int car = menu->combatCar;
  const CombatPlayerPro* pro = vehicles ? At(vehicles->combatPlayerPro, car) : nullptr;
  return {"Playercombat",         "LastSelectedcombatTyre", car,      pro ? pro->Mat.get() : nullptr, combat_TyreLock,
          combat_TyreSelectedTic, combat_TyreUnlockBtn,     tyreprice};
}

// Stunt levels are driven with the race vehicles.
bool TyreShop::RaceLineUp() const {
  // Any other mode string counts as the combat line-up.
  const std::string mode = PlayerPrefs::GetString("Race");
  return mode == "racelevel" || mode == "stuntlevel";
}

void TyreShop::GrantFirstTyres(const char* marker, const Panel& panel, size_t vehicleCount) {
  if (PlayerPrefs::HasKey(marker)) return;
  {
    // The marker and the grants share one transaction, whose scope closes before the lock icon is
    // touched. On later starts the marker's presence alone ends the call early.
    PrefsTransaction grant;
    PlayerPrefs::SetInt(marker, 1);
    for (size_t v = 0; v < vehicleCount; ++v) PlayerPrefs::SetString(PrefKey(panel.ownedPrefix, v, 0), "true");
    PlayerPrefs::SetInt(PrefKey(panel.chosenPrefix, panel.vehicle), 0);
  }
  if (!panel.locks.empty()) Show(panel.locks[0], false);
}

void TyreShop::firstTyreUnLock() {
  GrantFirstTyres("firstTimeRaceTyre", RacePanel(), vehicles ? vehicles->playerDetails.size() : 0);
}

void TyreShop::firstTyreUnLockCombatCars() {
  GrantFirstTyres("firstTimecombatTyre", CombatPanel(), vehicles ? vehicles->combatPlayerPro.size() : 0);
}

void TyreShop::PutOn(Material* material, int tyre) {
  // With no material, or no texture for this index, the material keeps what it wears.
  if (const auto* texture = At(RaceModeTyreTex, tyre); material && texture) material->SetMainTexture(*texture);
}

void TyreShop::ShowTick(const Panel& panel, int tyre) {
  for (const Ref<GameObject>& tick : panel.ticks) Show(tick, false);
  if (const auto* tick = At(panel.ticks, tyre)) Show(*tick, true);
}

void TyreShop::Refresh(const Panel& panel) {
  for (int t = 0; t < static_cast<int>(panel.locks.size()); ++t) {
    // The key's presence means owned, whatever value it holds; Preview applies the same test, so
    // the two must change together.
    const bool owned = PlayerPrefs::HasKey(PrefKey(panel.ownedPrefix, panel.vehicle, t));
    Show(panel.locks[static_cast<size_t>(t)], !owned);
    // Refresh can hide the buy button but doesn't show it; that happens in Preview, once an
    // unowned design is pressed.
    if (owned) Show(panel.buyButton, false);
  }
  const int chosen = PlayerPrefs::GetInt(PrefKey(panel.chosenPrefix, panel.vehicle));
  ShowTick(panel, chosen);
  PutOn(panel.material, chosen);
}

void TyreShop::PutOnChosenTyres() {
  // Reads the keys directly instead of through a Panel, which would cover just the vehicle in
  // view.
  if (!vehicles) return;
  for (size_t v = 0; v < vehicles->playerDetails.size(); ++v)
    PutOn(vehicles->playerDetails[v].tyre.get(), PlayerPrefs::GetInt(PrefKey("PlayerLastSelectedTyre", v)));
  for (size_t v = 0; v < vehicles->combatPlayerPro.size(); ++v)
    PutOn(vehicles->combatPlayerPro[v].Mat.get(), PlayerPrefs::GetInt(PrefKey("LastSelectedcombatTyre", v)));
}

void TyreShop::lockerStatusCheck() { Refresh(RacePanel()); }
void TyreShop::locker_CombatTyrCheck() { Refresh(CombatPanel()); }

void TyreShop::PlayTyreSound() {
  AudioManager* audio = menu->AManager.get();
  // The tyre sound is clip 2, so the list needs at least three entries.
  if (!audio || !audio->audioplay || audio->Aclip.size() < 3) return;
  audio->audioplay->SetClip(audio->Aclip[2]);
  audio->audioplay->Play();
}

void TyreShop::Preview(const Panel& panel, int tyre) {
  // The texture list, not the price list, decides whether a design exists. With five textures and
  // three prices, design 4 can still be previewed, with an empty price label.
  if (!At(RaceModeTyreTex, tyre)) return;
  PutOn(panel.material, tyre);
  if (panel.priceLabel) panel.priceLabel->SetText(At(TyrePrice, tyre) ? std::to_string(*At(TyrePrice, tyre)) : "");
  if (!PlayerPrefs::HasKey(PrefKey(panel.ownedPrefix, panel.vehicle, tyre))) {
    Show(panel.buyButton, true);
    // Remembers the design for Buy and leaves the stored choice and the tick alone, so the preview
    // can still be undone.
    Raceselected_lockTyre = tyre;
    return;
  }
  Show(panel.buyButton, false);
  ShowTick(panel, tyre);
  PlayerPrefs::SetInt(PrefKey(panel.chosenPrefix, panel.vehicle), tyre);
}

void TyreShop::ChangeTyreMat(int mat) {
  PlayTyreSound();
  Preview(RacePanel(), mat);
}

void TyreShop::Change_Combat_TyreMat(int mat) {
  PlayTyreSound();
  Preview(CombatPanel(), mat);
}

void TyreShop::Buy(const Panel& panel) {
  const int tyre = Raceselected_lockTyre;
  const int* cost = At(TyrePrice, tyre);
  if (!cost) return;
  // The key writes are passed in as a callback so that payment, ownership and choice belong to one
  // purchase; the widgets follow only when it succeeds.
  const bool bought = PayFromCash(*cost, "tyre " + std::to_string(tyre), [&] {
    PlayerPrefs::SetString(PrefKey(panel.ownedPrefix, panel.vehicle, tyre), "true");
    PlayerPrefs::SetInt(PrefKey(panel.chosenPrefix, panel.vehicle), tyre);
  });
  if (!bought) {
    // VehicleShop passes true at this point because a rewarded ad can grant a vehicle; tyres have
    // no such offer.
    menu->ShowCashAlert(false);
    return;
  }
  menu->ShowCash();
  if (const auto* lock = At(panel.locks, tyre)) Show(*lock, false);
  Show(panel.buyButton, false);
  ShowTick(panel, tyre);
  PutOn(panel.material, tyre);
}

// The stored mode picks the panel, not the button last pressed, so it has to match the line-up on
// screen.
void TyreShop::UnLockRaceTyre() { Buy(RaceLineUp() ? RacePanel() : CombatPanel()); }

void TyreShop::Set_Selected_RaceTyre_tex() {
  const Panel panel = RaceLineUp() ? RacePanel() : CombatPanel();
  PutOn(panel.material, PlayerPrefs::GetInt(PrefKey(panel.chosenPrefix, panel.vehicle)));
}

}  // namespace tf
