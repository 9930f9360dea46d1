// The rank and name labels over six racing trucks never overlap on screen, in any frame of a race.

#include <string>
#include <vector>

#include "RaceScene.h"
#include "platform/core/Screen.h"
#include "platform/ui/TextMesh.h"

namespace tf::test {
namespace {

bool Overlap(const UiRect& a, const UiRect& b) {
  const float e = 0.01f;  // touching is fine
  return a.min.x < b.max.x - e && b.min.x < a.max.x - e && a.min.y < b.max.y - e && b.min.y < a.max.y - e;
}

TEST_F(RaceScene, RankLabelsOfSixTrucksNeverOverlap) {
  Screen::SetSize(1280, 720);
  Load(14);  // five computer trucks and the player
  ASSERT_EQ(gm()->Totalenemy.size(), 5u);
  Autopilot();
  int framesWithLabels = 0, mostLabels = 0;
  for (int frame = 0; frame < 60 * 40; ++frame) {
    RunFor(kFrame);
    std::vector<const TextMesh*> shown;
    for (const TextMesh* label : TextMesh::all())
      if (label->visible()) shown.push_back(label);
    framesWithLabels += shown.size() >= 2 ? 1 : 0;
    mostLabels = std::max(mostLabels, static_cast<int>(shown.size()));
    for (size_t i = 0; i < shown.size(); ++i)
      for (size_t j = i + 1; j < shown.size(); ++j)
        ASSERT_FALSE(Overlap(shown[i]->rect(), shown[j]->rect()))
            << "frame " << frame << ": \"" << shown[i]->text() << "\" and \"" << shown[j]->text() << "\"";
  }
  EXPECT_GT(framesWithLabels, 600) << "the race showed labels side by side";
  EXPECT_GE(mostLabels, 4);
}

}  // namespace
}  // namespace tf::test
