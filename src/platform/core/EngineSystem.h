// A subsystem that the engine drives at fixed points of the frame: input,
// automation, physics, rendering, audio. Systems are owned by the engine and
// run in ascending order.
#pragma once

namespace tf {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // Lower runs first.
  virtual int order() const { return 0; }
  // Start of the frame, before any fixed step: input and scripted actions.
  virtual void BeginFrame() {}
  // One physics step of `dt` seconds, after FixedUpdate.
  virtual void FixedStep(float /*dt*/) {}
  // After LateUpdate: drawing.
  virtual void Render() {}
  // After deferred destruction and any scene load.
  virtual void EndFrame() {}
  // After a scene was built.
  virtual void SceneLoaded() {}
};

}  // namespace tf
