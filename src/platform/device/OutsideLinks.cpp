/*
 * Maps a link kind to its configured address by reference; the empty fallback is static so that
 * its reference stays valid.
 */
#include "platform/device/OutsideLinks.h"

namespace tf {

const std::string& OutsideLinks::AddressOf(OutsideLink link) const {
  static const std::string none;
  switch (link) {
    case OutsideLink::StorePage: return storePage;
    case OutsideLink::SocialPage: return socialPage;
    case OutsideLink::PrivacyPage: return privacyPage;
  }
  return none;
}

}  // namespace tf
