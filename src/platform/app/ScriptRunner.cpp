/*
 * Steps through the script from BeginFrame until a step needs another frame, a step fails, the
 * script ends or a quit is requested. next_ moves on only at Done, so a Running step is called
 * again next frame.
 */
#include "platform/app/ScriptRunner.h"

#include "platform/app/ScriptCatalog.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"

namespace tf {

ScriptRunner::ScriptRunner(Script script, std::ostream& out) : script_(std::move(script)), out_(out) {}

void ScriptRunner::BeginFrame() {
  while (!failed() && !finished() && !Device::quitRequested())
    if (!RunCurrentStep()) return;
}

bool ScriptRunner::RunCurrentStep() {
  const ScriptStep& step = script_.steps[next_];
  const ScriptCommand* command = ScriptCatalog::Find(step.name);
  if (!command) {
    Fail(step, "'" + step.name + "' is not available yet");
    return false;
  }
  // Frame count and start time are set once for each step, so a command that keeps returning
  // Running sees them grow from its own first call.
  if (!stepStarted_) {
    stepStarted_ = true;
    stepFrame_ = 0;
    stepStartTime_ = Time::unscaledTimeAsDouble();
  }
  ScriptCall call{step.args, stepFrame_, static_cast<float>(Time::unscaledTimeAsDouble() - stepStartTime_), out_, {}};
  switch (command->run(call)) {
    case ScriptStatus::Running: ++stepFrame_; return false;
    case ScriptStatus::Failed: Fail(step, call.error.empty() ? "'" + step.name + "' failed" : call.error); return false;
    case ScriptStatus::Done: break;
  }
  ++next_;
  stepStarted_ = false;
  return true;
}

void ScriptRunner::Fail(const ScriptStep& step, const std::string& reason) { failure_ = script_.Where(step) + reason; }

}  // namespace tf
