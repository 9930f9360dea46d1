#include "menu/GaragePurchase.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsTransaction.h"

namespace tf {

bool PayFromCash(int price, std::string_view item, const std::function<void()>& storeItem) {
  if (price < 0) {
    Log("Garage: " + std::string(item) + " has the price " + std::to_string(price) + "; it cannot be bought");
    return false;
  }
  if (const std::string problem = PlayerPrefs::SaveProblem(); !problem.empty()) {
    // A purchase the player could lose on the next start is not made.
    Log("Garage: " + std::string(item) + " not bought, progress cannot be saved: " + problem);
    return false;
  }
  PrefsTransaction purchase;
  const int cash = PlayerPrefs::GetInt("cash");
  if (cash < price) return false;
  PlayerPrefs::SetInt("cash", cash - price);
  storeItem();
  // Refused only if saving broke during this very commit: the purchase then
  // stays in memory and is retried like every unsaved value, under the strip.
  purchase.Commit();
  return true;
}

}  // namespace tf
