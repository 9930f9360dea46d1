// Tells the player when progress is not reaching the disk (read-only or full
// settings file): a strip at the top of every scene, "saveProblem", shown
// while PlayerPrefs::SaveProblem() is set. It also retries what is unsaved
// every few seconds, so the notice goes once the disk takes writes again.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace tf {

class Text;

class SaveProblemNotice final : public Component {
 public:
  static constexpr float kRetrySeconds = 5.0f;

  // Creates the notice on a canvas of its own that lives through scene loads.
  static SaveProblemNotice* Create();

  void Update() override;

 private:
  void Show(const std::string& problem);

  GameObject* strip_ = nullptr;
  Text* label_ = nullptr;
  std::string shown_;
  float sinceRetry_ = 0;
};

}  // namespace tf
