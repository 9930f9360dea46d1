/*
 * Holds the frame order and focus reporting that SDK implementations share; without a listener,
 * state changes are dropped.
 */
#include "platform/ads/AdsSdk.h"

namespace tf {

void AdsSdk::BeginFrame(float unscaledDeltaTime) {
  mainLoop_.RunPending();
  Update(unscaledDeltaTime);
}

void AdsSdk::ReportAppState(AppState state) {
  if (appStateListener_) appStateListener_(state);
}

}  // namespace tf
