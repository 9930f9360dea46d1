// Runs a loaded automation script, one step after another, at the start of
// each frame (before input is read, so injected input counts in that frame).
// A step that needs frames keeps its place until it reports Done; a failure
// stops the script with one "FILE:LINE: reason" line.
#pragma once

#include <ostream>
#include <string>

#include "platform/app/Script.h"
#include "platform/core/EngineSystem.h"

namespace tf {

class ScriptRunner final : public EngineSystem {
 public:
  // Print commands write to out.
  ScriptRunner(Script script, std::ostream& out);

  int order() const override { return -1000; }
  void BeginFrame() override;

  // Every step has run.
  bool finished() const { return next_ == script_.steps.size(); }
  bool failed() const { return !failure_.empty(); }
  const std::string& failure() const { return failure_; }

 private:
  // Runs the current step once; returns whether the next step may run in this frame.
  bool RunCurrentStep();
  void Fail(const ScriptStep& step, const std::string& reason);

  Script script_;
  std::ostream& out_;
  size_t next_ = 0;
  bool stepStarted_ = false;
  int stepFrame_ = 0;
  double stepStartTime_ = 0;
  std::string failure_;
};

}  // namespace tf
