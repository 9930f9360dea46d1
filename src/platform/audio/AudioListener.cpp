/*
 * Keeps the enabled listeners in the order they were enabled; when the last one is disabled, the
 * one before it takes over.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <vector>

namespace tf {
namespace {
std::vector<AudioListener*>& Enabled() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}
}  // namespace

AudioListener* AudioListener::main() { return Enabled().empty() ? nullptr : Enabled().back(); }

void AudioListener::OnEnable() { Enabled().push_back(this); }

void AudioListener::OnDisable() { std::erase(Enabled(), this); }

}  // namespace tf
