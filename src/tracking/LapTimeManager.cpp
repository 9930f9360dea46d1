#include "tracking/LapTimeManager.h"

#include <cmath>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {
namespace {

// "{0:00}": at least two digits, the sign in front of them.
std::string TwoDigits(int value) {
  std::string digits = std::to_string(std::abs(value));
  if (digits.size() < 2) digits.insert(0, "0");
  return value < 0 ? "-" + digits : digits;
}

std::string MinutesSeconds(int minutes, int seconds) { return TwoDigits(minutes) + ":" + TwoDigits(seconds); }

// The lap-clock labels add a leading zero below 10 and their own separator.
std::string LapClockPart(int value, std::string_view separator) {
  return (value < 10 ? "0" : "") + std::to_string(value) + std::string(separator);
}

void SetLabel(const Ref<Text>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}

void SetBoxLabel(const Ref<GameObject>& box, std::string text) {
  if (!box) return;
  if (Text* label = box->GetComponent<Text>()) label->SetText(std::move(text));
}

}  // namespace

void LapTimeManager::Start() {
  gm = GetComponent<TrackingLevelManager>();
  if (!gm)
    Log("LapTimeManager on '" + gameObject().name() +
        "': no level manager on the same object; the countdown cannot end the level");
  auto checkBox = [](const char* field, const Ref<GameObject>& box) {
    if (!box || !box->GetComponent<Text>()) Log(std::string("LapTimeManager: '") + field + "' has no text label");
  };
  checkBox("MinuteBox", MinuteBox);
  checkBox("SecondBox", SecondBox);
  checkBox("MilliBox", MilliBox);
}

void LapTimeManager::Update() {
  if (activeTimer) {
    StartLapTimer();
    TotalRawTime();
  }
  if (checktimer) CheckPointTimer();
}

void LapTimeManager::StartLapTimer() {
  const float dt = Time::deltaTime();
  rawTime += dt;
  MilliCount += dt * 10.0f;
  MilliDisplay = std::to_string(std::lround(MilliCount));
  SetBoxLabel(MilliBox, MilliDisplay);
  // Each label is written before its carry, so for a frame the tenths can
  // read 10 and the seconds 60.
  if (MilliCount >= 10.0f) {
    MilliCount = 0;
    SecondCount += 1;
  }
  SetBoxLabel(SecondBox, LapClockPart(SecondCount, "."));
  if (SecondCount >= 60) {
    SecondCount = 0;
    MinuteCount += 1;
  }
  SetBoxLabel(MinuteBox, LapClockPart(MinuteCount, ":"));
}

void LapTimeManager::TotalRawTime() {
  totalRawtime += Time::deltaTime();
  const int t = static_cast<int>(totalRawtime);
  rawtimeminute = t / 60;
  rawtimesec = t % 60;
  rawfinal = MinutesSeconds(rawtimeminute, rawtimesec);
  SetLabel(rawtime, rawfinal);
}

void LapTimeManager::CheckPointTimer() {
  checkstarttime -= Time::deltaTime();
  const int s = static_cast<int>(checkstarttime);
  seconds = s % 60;
  minutes = s / 60;
  SetLabel(checkpointtime, MinutesSeconds(minutes, seconds));
  if (checkstarttime > 0) return;
  if (!gm) {
    checktimer = false;
    return;
  }
  // A survival stage may re-arm the countdown for the next stage, so the
  // flag is cleared before the call there and after it otherwise.
  if (gm->survivalLevel()) {
    checktimer = false;
    gm->CombatLevelFinish();
  } else {
    gm->missionFailed();
    checktimer = false;
  }
}

void LapTimeManager::BestTime(int lap, int& bestLapid) {
  bestLapid += lap;
  // The previous lap may come from an earlier level or run: it is stored.
  const float previous = PlayerPrefs::GetFloat("RawTime");
  PlayerPrefs::SetInt("BestMinSave", MinuteCount);
  PlayerPrefs::SetInt("BestSecSave", SecondCount);
  PlayerPrefs::SetFloat("BestMilliSec", MilliCount);
  if (bestLapid == 1 || (bestLapid >= 2 && rawTime <= previous)) {
    // The shown form pads only single-digit seconds and only when the
    // minutes are single-digit too: 01:05, 01:15, 012:3.
    const char* separator = (MinuteCount > 9 || SecondCount > 9) ? ":" : ":0";
    SetLabel(bestTime, "0" + std::to_string(PlayerPrefs::GetInt("BestMinSave")) + separator +
                           std::to_string(PlayerPrefs::GetInt("BestSecSave")));
  }
  PlayerPrefs::SetFloat("RawTime", rawTime);
  ResetTime();
}

void LapTimeManager::ResetTime() {
  MilliCount = 0;
  SecondCount = 0;
  MinuteCount = 0;
  rawTime = 0;
}

}  // namespace tf
