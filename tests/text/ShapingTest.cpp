// Arabic joining and right-to-left order, digits inside Arabic, font fallback.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/text/LocalizeText.h"
#include "platform/text/TextEngine.h"
#include "platform/text/TextLabel.h"
#include "platform/text/Utf8.h"

namespace tf {
namespace {

const char* kSalam = "سلام";          // seen, lam, alef, meem
const char* kMixed = "لدي 25 سيارة";  // "I have 25 cars"

std::vector<std::uint32_t> Clusters(const ShapedRun& run) {
  std::vector<std::uint32_t> out;
  for (const ShapedGlyph& g : run.glyphs) out.push_back(run.firstChar + g.cluster);
  return out;
}

TEST(Shaping, ArabicWordIsOneRightToLeftRunInVisualOrder) {
  auto runs = TextEngine::Get().ShapeLine(kSalam, TextDirection::Auto, 32);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_TRUE(runs[0].rightToLeft);
  auto clusters = Clusters(runs[0]);
  ASSERT_GE(clusters.size(), 3u);
  // Left to right on screen walks the word from its last letter to its first.
  EXPECT_TRUE(std::is_sorted(clusters.rbegin(), clusters.rend())) << "clusters not right to left";
  EXPECT_EQ(clusters.back(), 0u);
}

TEST(Shaping, ArabicLettersTakeJoinedForms) {
  TextEngine& te = TextEngine::Get();
  // The isolated seen and the seen that starts the word must be different glyphs.
  auto isolated = te.ShapeLine("س", TextDirection::Auto, 32);
  auto word = te.ShapeLine(kSalam, TextDirection::Auto, 32);
  ASSERT_EQ(isolated.size(), 1u);
  ASSERT_EQ(word.size(), 1u);
  std::uint32_t initialSeen = word[0].glyphs.back().glyph;  // cluster 0 is rightmost
  EXPECT_NE(initialSeen, isolated[0].glyphs[0].glyph);
  // Meem after alef stays isolated (alef never joins forward); beh ending
  // "كتب" takes its final form.
  auto meem = te.ShapeLine("م", TextDirection::Auto, 32);
  EXPECT_EQ(word[0].glyphs.front().glyph, meem[0].glyphs[0].glyph);
  auto wrote = te.ShapeLine("كتب", TextDirection::Auto, 32);
  auto beh = te.ShapeLine("ب", TextDirection::Auto, 32);
  EXPECT_NE(wrote[0].glyphs.front().glyph, beh[0].glyphs[0].glyph);
}

TEST(Shaping, DigitsInsideArabicStayLeftToRight) {
  auto runs = TextEngine::Get().ShapeLine(kMixed, TextDirection::Auto, 32);
  std::u32string text = DecodeUtf8(kMixed);
  std::uint32_t digitsAt = static_cast<std::uint32_t>(text.find(U'2'));
  const ShapedRun* digits = nullptr;
  std::size_t digitsIndex = 0;
  for (std::size_t i = 0; i < runs.size(); ++i)
    if (runs[i].firstChar == digitsAt) digits = &runs[i], digitsIndex = i;
  ASSERT_NE(digits, nullptr) << "no run starts at the digits";
  EXPECT_FALSE(digits->rightToLeft);
  auto c = Clusters(*digits);
  EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
  // The logically last word (cars) is drawn leftmost, the first word rightmost.
  EXPECT_GT(runs.front().firstChar, digitsAt);
  EXPECT_LT(runs.back().firstChar, digitsAt);
  EXPECT_GT(digitsIndex, 0u);
}

TEST(Shaping, ArabicAndLatinUseTheirOwnFonts) {
  auto runs = TextEngine::Get().ShapeLine("Level سلام", TextDirection::Auto, 24);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_NE(runs[0].font, runs[1].font);
  EXPECT_FALSE(runs[0].rightToLeft);
  EXPECT_TRUE(runs[1].rightToLeft);
  for (const ShapedRun& r : runs)
    for (const ShapedGlyph& g : r.glyphs) EXPECT_NE(g.glyph, 0u) << "missing glyph (tofu)";
}

class FakeLabel : public Component, public TextLabel {
 public:
  const std::string& text() const override { return text_; }
  void SetText(std::string t) override { text_ = std::move(t); }
  void SetDirection(TextDirection d) override { direction = d; }
  TextDirection direction = TextDirection::Auto;

 private:
  std::string text_;
};

TEST(LocalizeText, RefreshWritesSourceRightToLeftAndDisableRestoresAuto) {
  Engine engine;
  GameObject* go = GameObject::Create("MissionStatus");
  auto* label = go->AddComponent<FakeLabel>();
  auto* rtl = go->AddComponent<LocalizeText>();
  rtl->SetSourceText(kSalam);
  rtl->Refresh();
  EXPECT_EQ(label->text(), kSalam);
  EXPECT_EQ(label->direction, TextDirection::RightToLeft);
  rtl->SetEnabled(false);
  EXPECT_EQ(label->direction, TextDirection::Auto);
}

}  // namespace
}  // namespace tf
