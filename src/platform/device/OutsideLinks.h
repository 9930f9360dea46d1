// The outside addresses the game may open in the platform browser. They are
// settings, kept here in one place, so that changing a page never means
// hunting for literals in game code.
#pragma once

#include <string>

namespace tf {

enum class OutsideLink { StorePage, SocialPage, PrivacyPage };

struct OutsideLinks {
  std::string storePage = "https://play.google.com/store/apps/details?id=games.trailfire";
  std::string socialPage = "https://www.facebook.com/trailfiregames";
  std::string privacyPage = "https://trailfire.games/privacy";

  // The configured address of link, or "" for a value outside the enum.
  const std::string& AddressOf(OutsideLink link) const;
};

}  // namespace tf
