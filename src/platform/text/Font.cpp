/*
 * Opens one file twice, as a FreeType face for pixels and as a HarfBuzz face for shaping and
 * metrics. Failure leaves one of the two null with error_ set, so ok() must hold before shaping.
 * HarfBuzz fonts are made on first use of a size and kept until destruction.
 */
#include "platform/text/Font.h"

namespace tf {

Font::Font(FT_Library library, std::string path, int id) : path_(std::move(path)), id_(id) {
  if (FT_New_Face(library, path_.c_str(), 0, &face_) != 0) {
    face_ = nullptr;
    error_ = "cannot open font file " + path_;
    return;
  }
  // The face keeps its own reference to the blob, so ours can go at once. An unreadable file gives
  // an empty blob, which shows up below as zero glyphs.
  hb_blob_t* blob = hb_blob_create_from_file(path_.c_str());
  hbFace_ = hb_face_create(blob, 0);
  hb_blob_destroy(blob);
  if (hb_face_get_glyph_count(hbFace_) == 0) {
    hb_face_destroy(hbFace_);
    hbFace_ = nullptr;
    error_ = "font file has no glyphs: " + path_;
  }
}

Font::~Font() {
  for (auto& [size, font] : sized_) hb_font_destroy(font);
  if (hbFace_) hb_face_destroy(hbFace_);
  if (face_) FT_Done_Face(face_);
}

// Index 0 is the font's missing-glyph shape, so it counts as absent.
bool Font::HasGlyph(char32_t codepoint) const { return face_ && FT_Get_Char_Index(face_, codepoint) != 0; }

hb_font_t* Font::ShapingFont(int pixelSize) {
  auto it = sized_.find(pixelSize);
  if (it != sized_.end()) return it->second;
  hb_font_t* font = hb_font_create(hbFace_);
  hb_font_set_scale(font, pixelSize * 64, pixelSize * 64);
  sized_[pixelSize] = font;
  return font;
}

FontExtents Font::Extents(int pixelSize) {
  hb_font_extents_t e{};
  hb_font_get_h_extents(ShapingFont(pixelSize), &e);
  // HarfBuzz gives descenders as negative: at scale 64, ascender 1216 and descender -320 become 19
  // and 5 pixels.
  return {e.ascender / 64.0f, -e.descender / 64.0f, e.line_gap / 64.0f};
}

// Any failure returns a 0 by 0 bitmap, which the atlas stores as a blank glyph.
GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelSize) {
  GlyphBitmap out;
  if (!face_ || FT_Set_Pixel_Sizes(face_, 0, pixelSize) != 0) return out;
  // Light hinting keeps horizontal metrics close to HarfBuzz's unhinted advances.
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) != 0) return out;
  if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return out;
  const FT_Bitmap& bm = face_->glyph->bitmap;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = face_->glyph->bitmap_left;
  out.top = face_->glyph->bitmap_top;
  out.alpha.resize(static_cast<size_t>(out.width) * out.height);
  // Rows in FreeType's buffer are pitch bytes apart, which can exceed the width; the copy packs
  // them tightly. It is also needed because the next load reuses the glyph slot.
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) out.alpha[y * out.width + x] = bm.buffer[y * bm.pitch + x];
  return out;
}

}  // namespace tf
