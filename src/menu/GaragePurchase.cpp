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
  PrefsTransaction purchase;
  const int cash = PlayerPrefs::GetInt("cash");
  if (cash < price) return false;
  PlayerPrefs::SetInt("cash", cash - price);
  storeItem();
  return true;
}

}  // namespace tf
