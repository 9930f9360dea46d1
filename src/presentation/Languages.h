// The interface languages, by the index that the menu stores in "language".
// Index 1 is the right-to-left language; every text of data/texts/*.json
// has one entry per language, in this order.
#pragma once

#include <array>
#include <string_view>

namespace tf {

struct Language {
  std::string_view code;         // ISO 639-1
  std::string_view englishName;  // for messages
  std::string_view nativeName;   // for the language buttons
};

class Languages {
 public:
  static constexpr int kCount = 5;
  static constexpr int kRightToLeft = 1;

  static const std::array<Language, kCount>& all();
  static const Language& Get(int index);
  // The stored "language" (absent: 0). A value outside the list reads as 0,
  // with one log line, so a damaged setting never hides the texts.
  static int current();
};

}  // namespace tf
