/*
 * Builds a hidden strip once, then asks PlayerPrefs for a problem on each update and shows or
 * hides the strip to match. The retry comes before that question, so the strip reflects its
 * outcome in the same frame.
 */
#include "platform/app/SaveProblemNotice.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tf {
namespace {

constexpr int kSortingOrder = 1000;  // above the game and the ads
constexpr glm::vec4 kStripColour{0.55f, 0.08f, 0.06f, 0.92f};

// SQLite's own words after the file name ("database or disk is full") say
// enough on screen; the whole line is in the log.
std::string ShortReason(const std::string& problem) {
  // "prefs.sqlite3: disk full" becomes "disk full". The last separator counts, and text without
  // one stays whole.
  const size_t cut = problem.rfind(": ");
  return cut == std::string::npos ? problem : problem.substr(cut + 2);
}

}  // namespace

SaveProblemNotice* SaveProblemNotice::Create() {
  GameObject* root = GameObject::Create("SaveProblemCanvas");
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  root->AddComponent<RectTransform>()->Stretch();
  DontDestroyOnLoad(root);
  auto* notice = root->AddComponent<SaveProblemNotice>();
  GameObject* strip = GameObject::Create("saveProblem", &root->transform());
  strip->AddComponent<RectTransform>()->Place({0.5f, 0}, {0, 4}, {900, 44});
  strip->AddComponent<Image>()->color = kStripColour;
  GameObject* label = GameObject::Create("saveProblemText", &strip->transform());
  label->AddComponent<RectTransform>()->Stretch({16, 4, 16, 4});
  notice->label_ = label->AddComponent<Text>();
  notice->label_->fontSize = 22;
  // Only the strip is switched off, not the root that carries this component, so Update keeps
  // running while nothing shows.
  strip->SetActive(false);
  notice->strip_ = strip;
  return notice;
}

void SaveProblemNotice::Update() {
  // Unscaled time keeps the retries going while the game's time is slowed or stopped.
  sinceRetry_ += Time::unscaledDeltaTime();
  if (sinceRetry_ >= kRetrySeconds) {
    sinceRetry_ = 0;
    if (PlayerPrefs::HasUnsaved()) PlayerPrefs::RetryUnsaved();
  }
  Show(PlayerPrefs::SaveProblem());
}

void SaveProblemNotice::Show(const std::string& problem) {
  // Skips the work when the text is unchanged. shown_ starts empty, which matches the strip's
  // hidden start.
  if (problem == shown_) return;
  shown_ = problem;
  strip_->SetActive(!problem.empty());
  if (!problem.empty()) label_->SetText("Progress cannot be saved (" + ShortReason(problem) + "); still trying");
}

}  // namespace tf
