// One font file opened for both shaping (HarfBuzz, scaled per pixel size)
// and rasterising (FreeType). Internal to the text module: the FreeType and
// HarfBuzz types stay behind this header.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "platform/text/GlyphAtlas.h"

namespace tf {

// Vertical metrics at one pixel size.
struct FontExtents {
  float ascender = 0;   // above the baseline, positive
  float descender = 0;  // below the baseline, positive
  float lineGap = 0;
};

class Font {
 public:
  // Opens the file; check ok() afterwards (error() says why not).
  Font(FT_Library library, std::string path, int id);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return face_ != nullptr && hbFace_ != nullptr; }
  const std::string& error() const { return error_; }
  int id() const { return id_; }

  bool HasGlyph(char32_t codepoint) const;
  // A HarfBuzz font scaled so positions come out in 1/64 pixel.
  hb_font_t* ShapingFont(int pixelSize);
  FontExtents Extents(int pixelSize);
  GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize);

 private:
  std::string path_;
  int id_;
  std::string error_;
  FT_Face face_ = nullptr;
  hb_face_t* hbFace_ = nullptr;
  std::map<int, hb_font_t*> sized_;
};

}  // namespace tf
