/*
 * Reads the clock of the current engine, so an engine must exist before any call. During a fixed
 * step, deltaTime and both forms of time switch to the fixed values, which lets the same game code
 * run in either phase.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace tf {
namespace {
Engine::Clock& C() { return Engine::Get().clock(); }
}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::timeScale() { return C().timeScale; }
// Negative scales become 0, so game time can pause but not run backwards.
void Time::SetTimeScale(float scale) { C().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return C().frameCount; }
double Time::timeAsDouble() { return C().inFixedStep ? C().fixedTime : C().time; }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }

}  // namespace tf
