/*
 * Runs the weapons panel of the garage. A press enters WeaponBtn, which shows the stats, previews
 * the weapon on the combat vehicle, records its index in MainMenuManager::weaponCounter and then
 * picks the locked or the chosen view. WeaponActive and UnLock_Weapon take no index and act on
 * that counter. The choice is held twice, in five bool members and in five stored flags, and
 * WeaponActive writes both together. AmmoAdd and ShowChosenWeapons go by the bools, so
 * ReadWeaponFlags or DefualtWeapon has to set them first.
 */
#include "menu/WeaponShop.h"

#include <charconv>
#include <string>

#include "menu/GaragePurchase.h"
#include "menu/MainMenuManager.h"
#include "menu/VehicleShop.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/Localization.h"

namespace tf {
namespace {

constexpr glm::vec4 kOwnedFrame{0.25f, 0.85f, 0.35f, 1.0f};
constexpr glm::vec4 kLockedFrame{0.9f, 0.2f, 0.15f, 1.0f};

void Show(const Ref<GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

void Show(const Ref<Text>& label, bool visible) {
  if (label) label->gameObject().SetActive(visible);
}

void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

// Floats in their shortest decimal form: 0.5 gives "0.5".
std::string Shortest(float value) {
  char text[32];
  // to_chars writes no terminating zero, so the string is built up to the returned end pointer.
  auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

// The colour is set even when the frame is being hidden, so hiding with the default also turns a
// red frame back to green.
void ShowFrame(const WeaponSpecification& weapon, bool visible, glm::vec4 colour = kOwnedFrame) {
  if (!weapon.selectedicon) return;
  weapon.selectedicon->color = colour;
  weapon.selectedicon->gameObject().SetActive(visible);
}

}  // namespace

// Null for an index without a record. The Show helpers below dereference the result unchecked, so
// their callers test the index first.
WeaponSpecification* WeaponShop::WeaponAt(int w) {
  return w >= 0 && w < static_cast<int>(weaponspecification.size()) ? &weaponspecification[static_cast<size_t>(w)]
                                                                    : nullptr;
}

// The index must be 0 to 4; it is not checked here. The order has to match kWeaponFlagKeys,
// because WeaponActive and ReadWeaponFlags pair the two by index.
bool* WeaponShop::WeaponFlag(int weapon) {
  bool* flags[kWeaponCount] = {&ManualGun, &barrelselect, &AutoGun, &Launcherbool, &GUIDEDLauncher};
  return flags[weapon];
}

int WeaponShop::StoredAmmo(int weapon) const { return PlayerPrefs::GetInt(kWeaponAmmoKeys[weapon]); }

void WeaponShop::SetHint(const std::vector<std::string>& texts) {
  if (weapon_Alert && !texts.empty()) Localization::Show(*weapon_Alert, texts);
}

void WeaponShop::ShowAmmo(int w) {
  if (WeaponStats.empty()) return;
  SetLabel(WeaponStats[0], std::to_string(StoredAmmo(w)) + "/" + std::to_string(WeaponAt(w)->AmmoLimit));
}

void WeaponShop::ShowStats(int w) {
  const WeaponSpecification& weapon = *WeaponAt(w);
  ShowAmmo(w);
  if (WeaponStats.size() < 5) return;
  SetLabel(WeaponStats[1], Shortest(weapon.FireRate) + "S");
  SetLabel(WeaponStats[2], Shortest(weapon.Firelength) + "m");
  SetLabel(WeaponStats[3], std::to_string(weapon.Damage) + "%");
  // The localized name wins; the catalog's Name is the fallback for a record without translations.
  if (WeaponStats[4] && !weapon.Name_localization.empty())
    Localization::Show(*WeaponStats[4], weapon.Name_localization);
  else
    SetLabel(WeaponStats[4], weapon.Name);
}

void WeaponShop::PreviewOnVehicle(int w) {
  if (!vehicles || menu->combatCar >= static_cast<int>(vehicles->combatPlayerPro.size())) return;
  const CombatPlayerPro& car = vehicles->combatPlayerPro[static_cast<size_t>(menu->combatCar)];
  // The manual gun and the automatic gun share the gun model and its spark.
  const Ref<GameObject> models[kWeaponCount] = {car.AutomaticGun, car.barrelGun, car.AutomaticGun, car.launcher,
                                                car.GuidedLauncher};
  const Ref<GameObject> sparks[kWeaponCount] = {car.gunspark, car.spark, car.gunspark, car.launcerSpark,
                                                car.GuidedSpark};
  // Compares objects, not indexes: for w = 2, entry 0 is the same gun model and is left alone,
  // while the other models are hidden.
  for (int i = 0; i < kWeaponCount; ++i)
    if (models[i] != models[w]) Show(models[i], false);
  Show(models[w], true);
  Show(sparks[w], true);
  if (sparks[w]) StartCoroutine(HideGunSpark(sparks[w]));
}

// The Ref is taken by value so that the coroutine keeps its own copy across the wait; a reference
// could dangle once the caller has returned.
Routine WeaponShop::HideGunSpark(Ref<GameObject> spark) {
  co_await WaitForSeconds{kSparkSeconds};
  Show(spark, false);
}

void WeaponShop::PlayPreviewSound() {
  AudioManager* audio = menu->AManager.get();
  // The two sources play clips 3 and 4, so a list of fewer than five clips plays nothing.
  if (!audio || audio->Aclip.size() < 5) return;
  const Ref<AudioSource> sources[] = {audio->audioplay, audio->audioeff};
  for (int i = 0; i < 2; ++i) {
    if (!sources[i]) continue;
    sources[i]->SetClip(audio->Aclip[static_cast<size_t>(3 + i)]);
    sources[i]->Play();
  }
}

void WeaponShop::HideFramesAndTicks() {
  for (const WeaponSpecification& weapon : weaponspecification) {
    ShowFrame(weapon, false);
    Show(weapon.selectedTick, false);
  }
}

void WeaponShop::ShowLocked(int w) {
  SetHint(weapon_Alert_Localization_unlock);
  Show(UnLockBtn, true);
  Show(weaponselectbtn, false);
  Show(ammoUpgradeBTN, false);
  if (static_cast<size_t>(w) < weaponprice.size())
    SetLabel(weaponprice[static_cast<size_t>(w)], std::to_string(WeaponAt(w)->Price));
  HideFramesAndTicks();
  ShowFrame(*WeaponAt(w), true, kLockedFrame);
  // All ticks were just hidden; the carried weapon gets its tick back while the locked one in view
  // has the red frame.
  for (const WeaponSpecification& weapon : weaponspecification)
    if (weapon.active) Show(weapon.selectedTick, true);
}

void WeaponShop::ShowChosen(int w) {
  SetHint(weapon_Alert_Localization_extraAmmo);
  SetLabel(Ammo_PriceTxt, std::to_string(Ammo_Price));
  Show(ammoUpgradeBTN, true);
  Show(UnLockBtn, false);
  Show(weaponselectbtn, false);
  for (const WeaponSpecification& weapon : weaponspecification) Show(weapon.Info, false);
  Show(WeaponAt(w)->Info, true);
  // Removes the chosen weapon's own frame too, so it is marked by its tick alone.
  HideFramesAndTicks();
  Show(WeaponAt(w)->selectedTick, true);
}

void WeaponShop::WeaponBtn(int Weapon) {
  const int w = Weapon;
  if (!WeaponAt(w) || w >= kWeaponCount) return;
  ShowStats(w);
  PreviewOnVehicle(w);
  PlayPreviewSound();
  // Must be set before WeaponActive is called below, which reads its index from here.
  MainMenuManager::weaponCounter = w;
  WeaponSpecification& weapon = *WeaponAt(w);
  if (w != 0 && weapon.Weaponlock) ShowLocked(w);
  if (*WeaponFlag(w)) {
    ShowChosen(w);
    // Pressing the chosen weapon again makes no sound.
    if (AudioManager* audio = menu->AManager.get()) {
      if (audio->audioplay) audio->audioplay->Stop();
      if (audio->audioeff) audio->audioeff->Stop();
    }
    weapon.bullets = StoredAmmo(w);
    weapon.active = true;
  }
  // An owned weapon that is not carried yet is chosen by the same press. For a flagged weapon,
  // active was set just above, so the choice is not stored again.
  if (!weapon.active && !weapon.Weaponlock) WeaponActive();
}

void WeaponShop::WeaponActive() {
  const int w = MainMenuManager::weaponCounter;
  if (!WeaponAt(w) || w >= kWeaponCount) return;
  {
    PrefsTransaction choice;  // the five flags always name exactly one weapon on disk
    for (int i = 0; i < kWeaponCount; ++i) {
      PlayerPrefs::SetInt(kWeaponFlagKeys[i], i == w ? 1 : 0);
      *WeaponFlag(i) = i == w;
    }
  }
  // Clearing every record first leaves a single active one, which ShowLocked relies on when it
  // restores the tick.
  for (WeaponSpecification& weapon : weaponspecification) weapon.active = false;
  ShowChosen(w);
  ShowAmmo(w);
  WeaponAt(w)->active = true;
}

void WeaponShop::MarkOwned(int w) {
  WeaponSpecification& weapon = *WeaponAt(w);
  Show(UnLockBtn, false);
  Show(weapon._lock, false);
  // Passes the frame's present visibility back in, so only the colour changes: a red frame turns
  // green in place and a hidden one stays hidden.
  ShowFrame(weapon, weapon.selectedicon && weapon.selectedicon->gameObject().activeSelf());
  weapon.Weaponlock = false;
  if (static_cast<size_t>(w) < weaponprice.size()) SetLabel(weaponprice[static_cast<size_t>(w)], "");
}

void WeaponShop::UnLock_Weapon() {
  const int w = MainMenuManager::weaponCounter;
  // Index 0 is refused because the manual gun is never bought.
  if (w < 1 || w >= kWeaponCount || !WeaponAt(w)) return;
  // Stays in scope until the function returns, so the transaction in WeaponActive opens inside
  // this one.
  PrefsTransaction purchase;  // paid, owned and chosen in one commit
  const bool bought = PayFromCash(WeaponAt(w)->Price, "weapon " + std::to_string(w), [&] {
    // Written before the loop so that the weapon being bought counts as well. The return inside
    // the loop leaves only the lambda, and weaponcheck is stored once weapons 1 to 4 all read
    // "true".
    PlayerPrefs::SetString(PrefKey("weapon", w), "true");
    for (int i = 1; i < kWeaponCount; ++i)
      if (PlayerPrefs::GetString(PrefKey("weapon", i)) != "true") return;
    PlayerPrefs::SetString("weaponcheck", "allLocked");
  });
  if (!bought) {
    menu->ShowCashAlert(false);
    return;
  }
  menu->ShowCash();
  MarkOwned(w);
  WeaponActive();
}

// Refills the weapon whose flag is set, not the one in weaponCounter, and stops after the first it
// finds.
void WeaponShop::AmmoAdd() {
  for (int w = 0; w < kWeaponCount; ++w) {
    if (!*WeaponFlag(w) || !WeaponAt(w)) continue;
    WeaponSpecification& weapon = *WeaponAt(w);
    // Tested before the limit, so a player short of cash gets the notice even when the weapon is
    // full.
    if (PlayerPrefs::GetInt("cash") < Ammo_Price) {
      menu->ShowCashAlert(false);
      return;
    }
    // The stored count, not a copy from before the weapon was chosen.
    const int held = StoredAmmo(w);
    if (held >= weapon.AmmoLimit) return;
    // The last pack is cut at the limit but still costs the full price: 90 held, a pack of 20 and
    // a limit of 100 give 100.
    const int topped = std::min(held + weapon.packSize, weapon.AmmoLimit);
    if (!PayFromCash(Ammo_Price, "ammunition", [&] { PlayerPrefs::SetInt(kWeaponAmmoKeys[w], topped); })) {
      menu->ShowCashAlert(false);
      return;
    }
    weapon.bullets = topped;
    menu->ShowCash();
    ShowAmmo(w);
    return;
  }
}

void WeaponShop::DefualtWeapon() {
  SetHint(weapon_Alert_Localization_extraAmmo);
  {
    PrefsTransaction firstRun;
    // The other four stored flags are left as they are, so this fits only a store where none of
    // them is set.
    PlayerPrefs::SetInt(kWeaponFlagKeys[0], 1);
    // Here bullets must still hold the catalog's first-run grant; WeaponBtn later replaces it with
    // the stored count for the chosen weapon.
    for (size_t i = 0; i < weaponspecification.size() && i < kWeaponCount; ++i)
      PlayerPrefs::SetInt(kWeaponAmmoKeys[i], weaponspecification[i].bullets);
  }
  if (weaponspecification.empty()) return;
  ShowFrame(weaponspecification[0], true);
  Show(weaponspecification[0].Info, true);
  weaponspecification[0].active = true;
  ShowStats(0);
  Show(weaponselectbtn, false);
  for (int w = 0; w < kWeaponCount; ++w) *WeaponFlag(w) = w == 0;
  MainMenuManager::weaponCounter = 0;
}

void WeaponShop::Checkweapon() {
  // Despite its wording, "allLocked" means that every weapon is owned; UnLock_Weapon stores it.
  const bool allOwned = PlayerPrefs::GetString("weaponcheck") == "allLocked";
  for (int i = 1; i < kWeaponCount && WeaponAt(i); ++i) {
    if (allOwned || PlayerPrefs::GetString(PrefKey("weapon", i)) == "true")
      MarkOwned(i);
    else if (static_cast<size_t>(i) < weaponprice.size())
      SetLabel(weaponprice[static_cast<size_t>(i)], std::to_string(WeaponAt(i)->Price));
  }
}

void WeaponShop::reFresh_Localization_weapon() {
  for (int w = 0; w < kWeaponCount; ++w)
    if (*WeaponFlag(w)) return SetHint(weapon_Alert_Localization_extraAmmo);
}

void WeaponShop::ReadWeaponFlags() {
  int chosen = 0, odd = 0;
  for (int w = 0; w < kWeaponCount; ++w) {
    const int value = PlayerPrefs::GetInt(kWeaponFlagKeys[w]);
    *WeaponFlag(w) = value == 1;
    chosen += value == 1;
    // Counted apart from chosen: stored values 1, 0, 2, 0, 0 give chosen 1 and odd 1, so the
    // fallback runs although one weapon is named.
    odd += value != 0 && value != 1;
  }
  if (chosen == 1 && odd == 0) return;
  Log("Garage: the stored weapon flags name " + std::to_string(chosen) + " weapons" +
      (odd ? " and hold values other than 0 and 1" : "") + "; the manual gun is carried");
  // WeaponActive takes its index from the counter and rewrites all five flags, mending both the
  // store and the bools. It does nothing without a record, so the weapon records must be loaded by
  // now.
  MainMenuManager::weaponCounter = 0;
  WeaponActive();
}

void WeaponShop::ShowChosenWeapons() {
  for (int w = 0; w < kWeaponCount; ++w)
    if (*WeaponFlag(w)) WeaponBtn(w);
}

}  // namespace tf
