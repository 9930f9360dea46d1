/*
 * Resolves two font families to files at construction, opens them and then answers which font
 * suits a character. ForScriptOf gives the first choice from the code point alone, and WithGlyph
 * corrects it by what the fonts contain. The fonts live in fonts_, while latin_ and arabic_ only
 * point into it. Both pointers are null or neither is.
 */
#include "platform/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include "platform/core/Log.h"
#include "platform/text/Font.h"

namespace tf {

struct FontLibrary::Impl {
  FT_Library ft = nullptr;
};

namespace {

// The file fontconfig picks for the family, only if the family really matches
// (fontconfig always answers with some font).
std::string FindFamilyFile(const std::string& family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
  // Both substitutions must run before FcFontMatch, which expects a pattern already completed with
  // the configuration's rules and defaults.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string path;
  FcChar8* file = nullptr;
  FcChar8* found = nullptr;
  // The strings belong to match, so the path is copied before the pattern is destroyed. The name
  // comparison is exact and looks only at the first family listed.
  if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
      family == reinterpret_cast<const char*>(found))
    path = reinterpret_cast<const char*>(file);
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return path;
}

}  // namespace

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->ft) != 0) {
    Log("text: FreeType failed to start; no text will be drawn");
    impl_->ft = nullptr;
    return;
  }
  FcInit();
  latin_ = Open("DejaVu Sans");
  arabic_ = Open("Noto Sans Arabic");
  // One font stands in for the other, so callers need to test only one pointer to know whether
  // text can be drawn.
  if (!latin_) latin_ = arabic_;
  if (!arabic_) arabic_ = latin_;
}

FontLibrary::~FontLibrary() {
  // Each Font closes its FreeType face, which must happen while the library still exists; left to
  // the members' own destruction, it would come after FT_Done_FreeType.
  fonts_.clear();
  if (impl_->ft) {
    FT_Done_FreeType(impl_->ft);
    FcFini();  // fontconfig keeps its configuration until told to let go
  }
}

Font* FontLibrary::Open(const std::string& family) {
  std::string path = FindFamilyFile(family);
  if (path.empty()) {
    Log("text: font family '" + family + "' not found (install fonts-dejavu-core and fonts-noto-core)");
    return nullptr;
  }
  // The id is the index the font is about to take. A failed font uses none, so if the first family
  // is missing the second gets id 0.
  auto font = std::make_unique<Font>(impl_->ft, path, static_cast<int>(fonts_.size()));
  if (!font->ok()) {
    Log("text: " + font->error());
    return nullptr;
  }
  fonts_.push_back(std::move(font));
  return fonts_.back().get();
}

Font* FontLibrary::latin() const { return latin_; }
Font* FontLibrary::arabic() const { return arabic_; }

// Covers the Arabic blocks and both presentation-form blocks. Arabic digits and the Arabic comma
// lie inside them, so they count as Arabic rather than neutral.
bool FontLibrary::IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool FontLibrary::IsNeutral(char32_t c) {
  // Below 0x80 all but letters is neutral. Above it, only Latin-1 signs and general punctuation
  // are, so é (0xE9) is not and goes to the Latin font.
  return c < 0x80 ? !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
                  : (c >= 0x2000 && c <= 0x206F) || (c >= 0x00A0 && c <= 0x00BF);
}

Font* FontLibrary::ForScriptOf(char32_t c) const {
  if (IsArabic(c)) return arabic_;
  return IsNeutral(c) ? nullptr : latin_;
}

Font* FontLibrary::WithGlyph(Font* preferred, char32_t c) const {
  if (!preferred || preferred->HasGlyph(c)) return preferred;
  Font* other = preferred == latin_ ? arabic_ : latin_;
  // When neither font has the glyph, the preferred one stays and its missing-glyph shape is drawn.
  return other && other->HasGlyph(c) ? other : preferred;
}

}  // namespace tf
