// A component that records its hooks into a shared log, for order tests.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace tf::test {

// Does not own the log. The log must outlive the component, because OnDisable and OnDestroy still
// write to it when the engine shuts down.
struct Recorder : Component {
  explicit Recorder(std::vector<std::string>* log, std::string id = "") : log_(log), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  // The id tells several recorders in one log apart: "menu" logs "menu:Awake", while an empty id
  // logs plain "Awake".
  void Note(const std::string& what) { log_->push_back(id_.empty() ? what : id_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string id_;
};

}  // namespace tf::test
