// Text layout in a box: wrapping, alignment, the atlas.
#include <gtest/gtest.h>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextEngine.h"

namespace tf {
namespace {

// Starts from an inside-out box so that the first glyph sets all four edges; a block with no
// glyphs keeps the 1e9 values. The result holds left, top, right and bottom in x, y, z and w.
glm::vec4 Bounds(const TextBlock& b) {
  glm::vec4 r{1e9f, 1e9f, -1e9f, -1e9f};
  for (const PlacedGlyph& g : b.glyphs)
    r = {std::min(r.x, g.min.x), std::min(r.y, g.min.y), std::max(r.z, g.max.x), std::max(r.w, g.max.y)};
  return r;
}

TEST(Layout, WrapsAtSpacesWithinTheBox) {
  TextStyle style;
  style.pixelSize = 20;
  TextBlock b = TextEngine::Get().Layout("Finish the race first to unlock the next truck", style, {200, 400});
  ASSERT_GE(b.lineWidths.size(), 3u);
  for (float w : b.lineWidths) EXPECT_LE(w, 200.0f);
  style.wrap = false;
  EXPECT_EQ(
      TextEngine::Get().Layout("Finish the race first to unlock the next truck", style, {200, 400}).lineWidths.size(),
      1u);
  // The empty line between the two breaks counts as a line of its own, hence 4 and not 3.
  EXPECT_EQ(TextEngine::Get().Layout("one\ntwo\n\nfour", style, {200, 400}).lineWidths.size(), 4u);
}

TEST(Layout, AlignsHorizontallyAndVertically) {
  TextEngine& te = TextEngine::Get();
  glm::vec2 box{400, 100};
  TextStyle style;
  style.pixelSize = 24;
  struct Case {
    HorizontalAlign h;
    VerticalAlign v;
    float expectX, expectY;  // centre of the ink, as a fraction of the box
  } cases[] = {{HorizontalAlign::Center, VerticalAlign::Middle, 0.5f, 0.5f},
               {HorizontalAlign::Right, VerticalAlign::Bottom, -1, -1},
               {HorizontalAlign::Left, VerticalAlign::Top, -1, -1}};
  for (const Case& c : cases) {
    style.horizontal = c.h;
    style.vertical = c.v;
    glm::vec4 r = Bounds(te.Layout("Garage", style, box));
    if (c.h == HorizontalAlign::Center) {
      EXPECT_NEAR((r.x + r.z) / 2, box.x * c.expectX, 3.0f);
      EXPECT_NEAR((r.y + r.w) / 2, box.y * c.expectY, 6.0f);
    } else if (c.h == HorizontalAlign::Right) {
      // The ink need not touch the edges exactly: its right side may be 4 px off 400, and its
      // bottom must lie between 88 and 101 in a box 100 high, with y growing downwards.
      EXPECT_NEAR(r.z, box.x, 4.0f);
      EXPECT_GT(r.w, box.y - 12.0f);
      EXPECT_LE(r.w, box.y + 1.0f);
    } else {
      EXPECT_LT(r.x, 4.0f);
      EXPECT_LT(r.y, 12.0f);
      EXPECT_GE(r.y, 0.0f);
    }
  }
}

TEST(Layout, SizeAndLineSpacingScaleTheBlock) {
  TextEngine& te = TextEngine::Get();
  TextStyle style;
  style.pixelSize = 20;
  TextBlock small = te.Layout("Garage\nShop", style, {400, 400});
  style.pixelSize = 40;
  TextBlock big = te.Layout("Garage\nShop", style, {400, 400});  // same runs, other size: its own cache entry
  EXPECT_NEAR(big.lineWidths[0], small.lineWidths[0] * 2, 2.0f);
  style.lineSpacing = 2;
  TextBlock spaced = te.Layout("Garage\nShop", style, {400, 400});
  // Two lines: height = one line's extent + one pitch, so doubling the pitch adds one pitch.
  float plainPitch = big.extent.y - te.Layout("Garage", TextStyle{40}, {400, 400}).extent.y;
  EXPECT_NEAR(spaced.extent.y - big.extent.y, plainPitch, 1.0f);
}

TEST(Layout, DrawEmitsOneTintedQuadPerInkedGlyph) {
  TextStyle style;
  TextBlock b = TextEngine::Get().Layout("a b", style, {300, 50});
  EXPECT_EQ(b.glyphs.size(), 2u);  // the space has no ink
  OverlayList list;
  TextEngine::Get().Draw(b, {10, 20}, {1, 0, 0, 1}, list);
  ASSERT_EQ(list.batches().size(), 1u);
  // Two inked glyphs, each a quad of two triangles with three vertices: 2 x 2 x 3 = 12. Both draw
  // from the same atlas image, so one batch holds them.
  EXPECT_EQ(list.batches()[0].vertices.size(), 12u);
  EXPECT_EQ(list.batches()[0].image, &TextEngine::Get().atlas());
  EXPECT_EQ(list.batches()[0].vertices[0].color, glm::vec4(1, 0, 0, 1));
}

TEST(GlyphAtlas, GrowsKeepingPixelsThenStartsOver) {
  // With 15 px glyphs, a 32 px square has room for two by two and the 64 px limit for four by
  // four. Nine glyphs therefore force the atlas to grow, and 25 can't fit, so it empties once on
  // the way and the later keys go into the fresh start.
  GlyphAtlas atlas(32, 64);
  GlyphBitmap bm;
  bm.width = bm.height = 15;
  bm.alpha.assign(15 * 15, 200);
  atlas.Add(1, bm);
  // Copied out as a value, since the adds that follow may change what Find points to.
  glm::ivec2 first = atlas.Find(1)->pixel;
  for (std::uint64_t k = 2; k <= 9; ++k) atlas.Add(k, bm);
  EXPECT_EQ(atlas.image().width, 64);
  ASSERT_NE(atlas.Find(1), nullptr);
  EXPECT_EQ(atlas.Find(1)->pixel, first);
  const auto& img = atlas.image();
  // The index uses the grown width of 64 as its row length, with four bytes a pixel and alpha as
  // the fourth; 200 here shows that the old pixels were carried over.
  EXPECT_EQ(img.rgba[(first.y * img.width + first.x) * 4 + 3], 200);
  for (std::uint64_t k = 10; k <= 25; ++k) atlas.Add(k, bm);
  EXPECT_EQ(atlas.epoch(), 1u);
  EXPECT_EQ(atlas.Find(1), nullptr);
  EXPECT_NE(atlas.Find(25), nullptr);
}

}  // namespace
}  // namespace tf
