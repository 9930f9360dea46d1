// Finds the game's fonts through fontconfig and opens them: a Latin font
// (DejaVu Sans) and an Arabic font (Noto Sans Arabic), and picks the font
// for each character. A font that cannot be found is one log line, and text
// in it draws with whatever font remains.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace tf {

class Font;

class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Null when no font could be opened at all.
  Font* latin() const;
  Font* arabic() const;
  // The font for a character that carries its own script; null for neutral
  // characters (spaces, digits, punctuation), which follow their neighbours.
  Font* ForScriptOf(char32_t c) const;
  // The preferred font, or the other one when only that has the glyph.
  Font* WithGlyph(Font* preferred, char32_t c) const;

  static bool IsArabic(char32_t c);
  static bool IsNeutral(char32_t c);

 private:
  Font* Open(const std::string& family);

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::unique_ptr<Font>> fonts_;
  Font* latin_ = nullptr;
  Font* arabic_ = nullptr;
};

}  // namespace tf
