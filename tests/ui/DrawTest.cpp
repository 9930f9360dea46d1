// What the UI puts in the overlay: order, fills, slices, labels, spinner,
// and the icon sheet (saved as PNG for a look).
#include <algorithm>
#include <cmath>

#include "OverlayRaster.h"
#include "UiFixture.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/text/LocalizeText.h"
#include "platform/ui/BusyIndicator.h"
#include "platform/ui/Icons.h"
#include "platform/ui/OverlayBatcher.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace tf::test {
namespace {

// Joins the batches in drawing order. The result is a copy, so it can still be compared after
// later frames have rebuilt the overlay.
std::vector<OverlayVertex> AllVertices(const OverlayList& list) {
  std::vector<OverlayVertex> out;
  for (const auto& b : list.batches()) out.insert(out.end(), b.vertices.begin(), b.vertices.end());
  return out;
}

class Drawing : public UiFixture {};

// The object created later is drawn on top. Around the centre of the 1280 x 720 screen, back
// covers x 490 to 790 and front 590 to 690, so x = 640 shows front, 520 shows back alone, and 100
// lies outside both.
TEST_F(Drawing, HierarchyOrderIsDrawOrder) {
  GameObject* back = Widget("back", {0.5f, 0.5f}, {0, 0}, {300, 300});
  back->GetComponent<Image>()->color = {1, 0, 0, 1};
  GameObject* front = Widget("front", {0.5f, 0.5f}, {0, 0}, {100, 100});
  front->GetComponent<Image>()->color = {0, 0, 1, 1};
  Frame();
  OverlayImage shot = Rasterize(ui->overlay(), 1280, 720, {0, 0, 0, 1});
  // The image is stored row by row with four bytes a pixel; alpha is left out of the comparison.
  auto pixel = [&](int x, int y) {
    return glm::ivec3(shot.rgba[(y * 1280 + x) * 4], shot.rgba[(y * 1280 + x) * 4 + 1],
                      shot.rgba[(y * 1280 + x) * 4 + 2]);
  };
  EXPECT_EQ(pixel(640, 360), glm::ivec3(0, 0, 255));
  EXPECT_EQ(pixel(520, 360), glm::ivec3(255, 0, 0));
  EXPECT_EQ(pixel(100, 100), glm::ivec3(0, 0, 0));
}

TEST_F(Drawing, FillsCoverOnlyTheirAmount) {
  GameObject* go = Widget("nitroBar", {0, 0}, {100, 100}, {200, 100});  // 100..300 x 100..200
  auto* img = go->GetComponent<Image>();
  img->type = Image::Type::Filled;
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    glm::vec4 box;  // expected bounds of the drawn vertices
  } cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, {100, 100, 150, 200}},
      {Image::FillMethod::Horizontal, 1, 0.5f, {200, 100, 300, 200}},
      {Image::FillMethod::Vertical, 0, 0.5f, {100, 150, 300, 200}},
      {Image::FillMethod::Radial360, 0, 0.25f, {200, 100, 300, 150}},  // top-right quarter
      {Image::FillMethod::Radial360, 0, 0.5f, {200, 100, 300, 200}},
  };
  // The rows fix what an origin means. Horizontal 0 fills from the left (a quarter of 200 ends at
  // x = 150) and 1 from the right, vertical 0 fills from the bottom, and radial 0 starts at the
  // top and runs clockwise, so one half is the right-hand side.
  for (const Case& c : cases) {
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillAmount = c.amount;
    Frame();
    auto v = AllVertices(ui->overlay());
    ASSERT_FALSE(v.empty());
    // The extremes start inside out, so the first vertex sets them both.
    glm::vec2 lo{1e9f}, hi{-1e9f};
    for (auto& x : v) lo = glm::min(lo, x.position), hi = glm::max(hi, x.position);
    EXPECT_NEAR(lo.x, c.box.x, 0.01f);
    EXPECT_NEAR(lo.y, c.box.y, 0.01f);
    EXPECT_NEAR(hi.x, c.box.z, 0.01f);
    EXPECT_NEAR(hi.y, c.box.w, 0.01f);
  }
  img->fillAmount = 0;
  Frame();
  // An empty fill must add no vertices at all, not quads without area.
  EXPECT_TRUE(AllVertices(ui->overlay()).empty());
  // A lock-on gauge fills up by frame time and must land on exactly 1.
  for (int i = 0; i < 5; ++i) img->fillAmount += 0.3f;
  // Five steps of 0.3 would add up to 1.5. No frame is drawn in between, so the limit is applied
  // by the assignment itself, and the exact comparison holds because the value is set to the
  // bound.
  EXPECT_EQ(img->fillAmount, 1.0f);
  img->fillAmount -= 7.0f;
  EXPECT_EQ(img->fillAmount, 0.0f);
  // NaN fails every ordered comparison and can slip through a simple range check, so it has its
  // own expectation: it counts as empty.
  img->fillAmount = std::nanf("");
  EXPECT_EQ(img->fillAmount, 0.0f);
}

TEST_F(Drawing, SlicedPanelKeepsCornersAtEverySize) {
  GameObject* go = Widget("panel", {0.5f, 0.5f}, {0, 0}, {600, 300});
  auto* img = go->GetComponent<Image>();
  img->sprite = Icons::Get(Icon::Panel);
  img->type = Image::Type::Sliced;
  Frame();
  auto v = AllVertices(ui->overlay());
  // Nine patches of two triangles each. The test relies on the top-left patch coming first, with
  // its first two vertices along the top edge.
  ASSERT_EQ(v.size(), 9u * 6u);
  // The top-left corner quad is the border (40 image px at 2 px per unit) wide.
  EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 20.0f);
  // Doubling the screen doubles the corner from 20 to 40 pixels, so corners follow the interface
  // scale and not the panel's own size. The overlay is read without another Frame() call, so
  // Resize has to have redrawn it.
  Resize(2560, 1440);
  v = AllVertices(ui->overlay());
  EXPECT_FLOAT_EQ(v[1].position.x - v[0].position.x, 40.0f);
}

TEST_F(Drawing, ArabicLabelKeepsItsTextAndDrawsShaped) {
  GameObject* go = Widget("MissionStatus", {0.5f, 0.5f}, {0, 0}, {600, 80});
  // Widget supplies an Image, which is removed so that the label is the only thing drawn on this
  // object.
  Destroy(go->GetComponent<Image>());
  auto* label = go->AddComponent<Text>();
  label->horizontalAlign = HorizontalAlign::Right;
  auto* rtl = go->AddComponent<LocalizeText>();
  rtl->SetSourceText("المهمة مكتملة");
  rtl->Refresh();
  Frame();
  // Shaping and reordering show up only in the glyph block; the text stays in reading order, so
  // other code can read it back unchanged.
  EXPECT_EQ(label->text(), "المهمة مكتملة");
  EXPECT_EQ(label->direction(), TextDirection::RightToLeft);
  ASSERT_FALSE(label->block().glyphs.empty());
  // Right aligned: the ink ends at the label's right edge.
  float right = 0;
  for (const auto& g : label->block().glyphs) right = std::max(right, g.max.x);
  // Glyph positions are relative to the label, so its right edge is its width, 600. The tolerance
  // leaves room for the gap beside the last glyph.
  EXPECT_NEAR(right, 600.0f, 4.0f);
}

TEST_F(Drawing, BestFitShrinksTextIntoItsBoxDownToTheMinimum) {
  GameObject* go = Widget("vehicleName", {0.5f, 0.5f}, {0, 0}, {200, 40});
  auto* label = go->AddComponent<Text>("Monster Truck Deluxe Edition");
  label->fontSize = 40;
  // With wrapping off the text must fit on one line, so the 200-unit width is what forces the size
  // down from 40.
  label->wrap = false;
  label->bestFit = true;
  Frame();
  EXPECT_LE(label->block().extent.x, 200.5f);
  EXPECT_GT(label->block().extent.x, 150.0f);  // shrunk only as far as needed
  // The minimum wins over the box: at size 30 the line is wider than 200, and it is allowed to
  // stick out.
  label->minFontSize = 30;
  label->SetText("Monster Truck Deluxe Edition!");
  Frame();
  EXPECT_GT(label->block().extent.x, 200.0f);  // stops at the minimum and overflows
}

TEST_F(Drawing, FloatingLabelSitsAboveItsPointAndHidesBehindTheCamera) {
  GameObject* truck = GameObject::Create("enemy");
  // With the camera at its default place looking along +Z, this point falls on the centre of the
  // screen.
  truck->transform().SetPosition({0, 0, 10});
  auto* label = truck->AddComponent<TextMesh>("P2");
  Frame();
  EXPECT_FALSE(label->visible());  // no camera yet
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  Frame();
  ASSERT_TRUE(label->visible());
  EXPECT_NEAR(label->screenPosition().x, 640, 0.5f);
  EXPECT_NEAR(label->screenPosition().y, 360, 0.5f);
  auto v = AllVertices(ui->overlay());
  ASSERT_FALSE(v.empty());
  // Screen y grows downwards, so the lowest edge of the ink is its largest y.
  float lo = 1e9f, hi = -1e9f, bottom = -1e9f;
  for (auto& x : v)
    lo = std::min(lo, x.position.x), hi = std::max(hi, x.position.x), bottom = std::max(bottom, x.position.y);
  EXPECT_NEAR((lo + hi) / 2, 640, 3);  // centred on the point
  EXPECT_LE(bottom, 361);              // and above it
  // A point behind the camera would also project to the screen centre, so the label has to be
  // hidden by its depth and not by its screen position.
  truck->transform().SetPosition({0, 0, -10});
  Frame();
  EXPECT_FALSE(label->visible());
}

// Tied trucks side by side once drew "3rd3rd": labels that keep apart stack, nearest lowest.
TEST_F(Drawing, LabelsThatKeepApartStackAndFarOnesFade) {
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  std::vector<TextMesh*> labels;
  for (float x : {0.0f, 0.3f, 0.6f}) {
    GameObject* truck = GameObject::Create("enemy");
    // The trucks are so close together that their labels would overlap, and the small steps in
    // depth settle which one is nearest.
    truck->transform().SetPosition({x, 0, 10 + x});
    labels.push_back(truck->AddComponent<TextMesh>("3rd"));
    labels.back()->keepApart = true;
  }
  Frame();
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) {
      const UiRect a = labels[i]->rect(), b = labels[j]->rect();
      // Labels in a stack share the same columns, so they have to be apart vertically: one must
      // end before the other begins, whichever is on top.
      EXPECT_TRUE(a.max.y <= b.min.y + 0.01f || b.max.y <= a.min.y + 0.01f) << i << " and " << j << " overlap";
    }
  // The larger y is the lower place on the screen.
  EXPECT_GT(labels[0]->rect().min.y, labels[2]->rect().min.y) << "the nearest stays lowest, on its truck";
  EXPECT_NEAR(labels[0]->screenPosition().y, 360, 0.5f);

  labels[0]->fadeFrom = 5;
  // At 10 m the label is past the 8 m end of the fade, so it is gone completely and the next
  // nearest moves down to the lowest place.
  labels[0]->fadeTo = 8;  // the truck stands 10 m off
  Frame();
  EXPECT_FALSE(labels[0]->visible());
  EXPECT_NEAR(labels[1]->screenPosition().y, 360, 0.5f) << "a faded label holds no place";
}

// White rank letters over snow: only the outline tells them from the ground.
TEST_F(Drawing, AnOutlinedFloatingLabelReadsOverWhiteGround) {
  GameObject::Create("Main Camera")->AddComponent<Camera>();
  GameObject* truck = GameObject::Create("enemy");
  truck->transform().SetPosition({0, 0, 10});
  auto* label = truck->AddComponent<TextMesh>("2");
  label->fontSize = 40;
  // Draws a new frame on each call, so a changed label setting takes effect. The red channel is
  // enough to tell dark from light here, since ground and letters are both white.
  auto darkPixels = [&] {
    Frame();
    OverlayImage shot = Rasterize(ui->overlay(), 1280, 720, {1, 1, 1, 1});
    int dark = 0;
    for (size_t i = 0; i < shot.rgba.size(); i += 4) dark += shot.rgba[i] < 128 ? 1 : 0;
    return dark;
  };
  EXPECT_EQ(darkPixels(), 0) << "plain white letters vanish on white";
  label->outlineWidth = 2;
  EXPECT_GT(darkPixels(), 100);
}

TEST_F(Drawing, BusyIndicatorSpinsOnUnscaledTime) {
  Frame();
  // Proves that the vertices counted below come from the indicator alone.
  EXPECT_TRUE(AllVertices(ui->overlay()).empty());
  BusyIndicator::Start();
  Frame();
  auto first = AllVertices(ui->overlay());
  // Twelve bars, each a quad of six vertices.
  EXPECT_EQ(first.size(), 12u * 6u);
  // Scaled time stands still for these ten frames, so only unscaled time can turn the spinner.
  Time::SetTimeScale(0);
  Frame(10);
  // Restored before the checks, because a failing ASSERT_EQ leaves the test at once and the scale
  // would stay at 0 for whatever runs next.
  Time::SetTimeScale(1);
  auto later = AllVertices(ui->overlay());
  ASSERT_EQ(later.size(), first.size());
  EXPECT_NE(later[0].color.a, first[0].color.a);  // the bright bar moved on
  // Hiding is separate from stopping: nothing is drawn, yet the indicator still counts as running
  // until Stop.
  BusyIndicator::SetStyle(BusyStyle::DontShow);
  Frame();
  EXPECT_TRUE(AllVertices(ui->overlay()).empty());
  EXPECT_TRUE(BusyIndicator::isRunning());
  BusyIndicator::Stop();
  EXPECT_FALSE(BusyIndicator::isRunning());
}

TEST(IconSheet, EveryIconHasCleanAntialiasedInk) {
  auto sheet = Icons::sheet();
  // White ink on transparency: look at it over a dark background.
  OverlayList preview;
  preview.AddQuad(sheet.get(), {0, 0}, {sheet->width, sheet->height}, {0, 0}, {1, 1}, glm::vec4(1.0f));
  ASSERT_TRUE(SavePng(Rasterize(preview, sheet->width, sheet->height, {0.15f, 0.17f, 0.2f, 1}), "icon_sheet.png"));
  for (int i = 0; i < static_cast<int>(Icon::Count); ++i) {
    const Sprite& s = Icons::Get(static_cast<Icon>(i));
    // Turns the sprite's texture coordinates back into pixels of the sheet; hi is one past the
    // last row and column.
    glm::ivec2 lo = glm::ivec2(s.uvMin * glm::vec2(sheet->width, sheet->height));
    glm::ivec2 hi = glm::ivec2(s.uvMax * glm::vec2(sheet->width, sheet->height));
    int solid = 0, partial = 0, total = 0, edgeInk = 0;
    for (int y = lo.y; y < hi.y; ++y)
      for (int x = lo.x; x < hi.x; ++x) {
        // Only alpha is read, the fourth byte of each pixel.
        int a = sheet->rgba[(static_cast<std::size_t>(y) * sheet->width + x) * 4 + 3];
        ++total;
        solid += a == 255;
        partial += a > 0 && a < 255;
        bool border = x == lo.x || y == lo.y || x == hi.x - 1 || y == hi.y - 1;
        // Sprites with a slicing border are exempt from the edge check. For the others, ink in the
        // outermost pixels could bleed into a neighbouring cell when the sheet is filtered.
        edgeInk += border && a > 0 && s.border == glm::vec4(0);
      }
    std::string name(Icons::Name(static_cast<Icon>(i)));
    // The limits are 5 and 95 per cent of the cell: of 10,000 pixels, more than 500 and fewer than
    // 9,500 must be fully opaque.
    EXPECT_GT(solid, total / 20) << name << " is almost empty";
    EXPECT_LT(solid, total * 95 / 100) << name << " fills its cell";
    EXPECT_GT(partial, 0) << name << " has no antialiasing";
    EXPECT_EQ(edgeInk, 0) << name << " touches its cell's edge";
  }
}

TEST_F(Drawing, SampleMenuRasterises) {
  GameObject* panel = Widget("panel", {0.5f, 0.5f}, {0, 0}, {760, 460});
  auto* pimg = panel->GetComponent<Image>();
  pimg->sprite = Icons::Get(Icon::Panel);
  pimg->type = Image::Type::Sliced;
  pimg->color = {0.12f, 0.14f, 0.18f, 0.92f};
  GameObject* title = Widget("title", {0.5f, 0}, {0, 50}, {700, 60}, panel);
  Destroy(title->GetComponent<Image>());
  // Latin and Arabic in one label make the text run in both directions within a single line.
  auto* t = title->AddComponent<Text>("Level complete  المرحلة 3 مكتملة");
  t->fontSize = 40;
  const Icon icons[] = {Icon::Coin, Icon::Lock, Icon::Nitro, Icon::Shield, Icon::Missile, Icon::SteeringWheel};
  for (int i = 0; i < 6; ++i) {
    // Six buttons 100 apart, from -250 to 250, so the row is centred on the panel.
    GameObject* b = Widget("b" + std::to_string(i), {0.5f, 0.5f}, {-250.0f + i * 100.0f, 20}, {84, 84}, panel);
    auto* img = b->GetComponent<Image>();
    img->sprite = Icons::Get(Icon::Button);
    img->type = Image::Type::Sliced;
    img->color = {0.95f, 0.55f, 0.1f, 1};
    GameObject* icon = Widget("i", {0.5f, 0.5f}, {0, 0}, {56, 56}, b);
    icon->GetComponent<Image>()->sprite = Icons::Get(icons[i]);
  }
  GameObject* caption = Widget("caption", {0.5f, 1}, {0, -60}, {700, 90}, panel);
  Destroy(caption->GetComponent<Image>());
  auto* c = caption->AddComponent<Text>("Win the race to unlock the next truck. Cash: 1060");
  c->fontSize = 26;
  // A small phone screen: labels and icons must stay legible.
  Resize(854, 480);
  OverlayImage shot = Rasterize(ui->overlay(), 854, 480, {0.35f, 0.5f, 0.3f, 1});
  EXPECT_TRUE(SavePng(shot, "ui_sample.png"));
  // Panel, buttons and icons share the sheet; the labels share the atlas.
  EXPECT_LE(ui->overlay().batches().size(), 4u);
}

TEST(OverlayBatcher, MergesOnlyWhereNothingInBetweenOverlaps) {
  OverlayImage a, b;
  // Colours tell the images apart in the pictures compared below.
  auto quad = [&](OverlayList& l, const OverlayImage* img, float x) {
    l.AddQuad(img, {x, 0}, {x + 10, 10}, {0, 0}, {1, 1}, img == &a ? glm::vec4(1, 0, 0, 1) : glm::vec4(0, 0, 1, 1));
  };
  // A later quad may join an earlier batch only if it overlaps nothing drawn in between. With b at
  // 20 to 30, an a quad at 40 can move forward, giving 2 batches, but one at 15 to 25 would slip
  // under b, so it stays last and makes 3. Whether b overlaps the first a quad does not matter, as
  // their order is kept.
  struct Case {
    float bx, cx;  // where the b quad and the second a quad sit (the first a quad is at 0)
    std::size_t batches;
  } cases[] = {{20, 40, 2}, {5, 40, 2}, {20, 15, 3}, {5, 8, 3}};
  OverlayBatcher batcher;  // one for all cases: its reused memory must not leak between calls
  for (const Case& c : cases) {
    OverlayList in;
    quad(in, &a, 0);
    quad(in, &b, c.bx);
    quad(in, &a, c.cx);
    OverlayList out;
    batcher.Rebatch(in, out);
    EXPECT_EQ(out.batches().size(), c.batches) << c.bx << " " << c.cx;
    // Fewer batches count only if the picture is unchanged, so both lists are drawn and compared
    // byte for byte. The quads end at x = 50 at most, inside the 64-pixel image.
    OverlayImage before = Rasterize(in, 64, 16, {0, 0, 0, 1}), after = Rasterize(out, 64, 16, {0, 0, 0, 1});
    EXPECT_EQ(before.rgba, after.rgba);
  }
}

}  // namespace
}  // namespace tf::test
