/*
 * Goes over a clip's samples once, gathering sums, peak, clipped count and the step between
 * neighbours, then derives the averages, the values at the ends and the percentile. An empty clip
 * returns early with only its length set, which keeps the divisions and front() and back() valid.
 */
#include "ClipStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tf {

ClipStats Measure(const AudioClip& clip) {
  ClipStats st;
  const auto& pcm = clip.samples();
  st.seconds = clip.length();
  if (pcm.empty()) return st;
  double sum = 0, squares = 0;
  std::vector<float> steps;
  steps.reserve(pcm.size());
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    float v = pcm[i] / 32768.0f;
    sum += v;
    squares += static_cast<double>(v) * v;
    st.peak = std::max(st.peak, std::fabs(v));
    st.clipped += (pcm[i] >= 32767 || pcm[i] <= -32767);
    if (i > 0) steps.push_back(std::fabs(v - pcm[i - 1] / 32768.0f));
  }
  st.dc = static_cast<float>(sum / static_cast<double>(pcm.size()));
  double rms = std::sqrt(squares / static_cast<double>(pcm.size()));
  // Silence has no logarithm, so it gets a fixed floor.
  st.rmsDb = rms > 0 ? static_cast<float>(20.0 * std::log10(rms)) : -200.0f;
  st.firstAbs = std::fabs(pcm.front() / 32768.0f);
  st.lastAbs = std::fabs(pcm.back() / 32768.0f);
  st.seamStep = std::fabs((pcm.front() - pcm.back()) / 32768.0f);
  if (!steps.empty()) {
    // For 1001 samples there are 1000 steps and the index is 999 * 0.999, cut to 998, so one step
    // may be larger. Partial sorting is enough to find it, but it loses the order of the steps.
    auto at = steps.begin() + static_cast<std::ptrdiff_t>(static_cast<double>(steps.size() - 1) * 0.999);
    std::nth_element(steps.begin(), at, steps.end());
    st.typicalStep = *at;
  }
  return st;
}

}  // namespace tf
