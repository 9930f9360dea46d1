// How every purchase of the garage pays: the price leaves "cash" and the
// item is stored in one transaction of the store, so a crash right after
// the tap leaves the purchase wholly made or not made, with cash to match.
// Cash never goes below 0 and a price below 0 buys nothing.
#pragma once

#include <functional>
#include <string_view>

namespace tf {

// Pays `price` and runs `storeItem` (its stored writes) in the same
// transaction. Returns false, changing nothing, when "cash" is short, the
// price is not a price or the store cannot save (logged, naming `item`).
bool PayFromCash(int price, std::string_view item, const std::function<void()>& storeItem);

}  // namespace tf
