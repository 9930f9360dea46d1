/*
 * Decides whether the consent question is asked before the menu loads. Awake puts up the loading
 * panel, then Start reads the stored flag and either leaves at once or swaps the panel for the
 * popup. A button press ends in Answer, which saves the choice and takes the same way out through
 * LoadNewScene.
 */
#include "startup/GDPRScript.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/BusyIndicator.h"

namespace tf {
namespace {

void Show(const Ref<GameObject>& panel, bool visible) {
  if (panel) panel->SetActive(visible);
}

}  // namespace

void GDPRScript::Awake() {
  Time::SetTimeScale(1.0f);
  StartCoroutine(Load());
  Show(Loading, true);
}

void GDPRScript::Start() {
  Time::SetTimeScale(1.0f);
  BusyIndicator::Start();
  if (PlayerPrefs::GetInt("SetGDPRonce") != 0) {
    Show(Loading, true);
    Show(GDPR_Popup, false);
    StartCoroutine(LoadNewScene());
  } else {
    BusyIndicator::Stop();
    Show(Loading, false);
    Show(GDPR_Popup, true);
  }
}

void GDPRScript::OnUserClickAccept() { Answer(0); }

void GDPRScript::OnUserClickCancel() { Answer(1); }

void GDPRScript::OnUserClickPrivacyPolicy() { Device::OpenURL(OutsideLink::PrivacyPage); }

void GDPRScript::Answer(int npa) {
  Time::SetTimeScale(1.0f);
  PlayerPrefs::SetInt("npa", npa);
  PlayerPrefs::SetInt("SetGDPRonce", 1);
  Show(GDPR_Popup, false);
  Show(Loading, true);
  StartCoroutine(Load());
  StartCoroutine(LoadNewScene());
}

Routine GDPRScript::Load() {
  BusyIndicator::SetStyle(BusyStyle::Small);
  BusyIndicator::Start();
  co_await WaitForSeconds{0.0f};
}

Routine GDPRScript::LoadNewScene() {
  // The wait runs on game time and would not end at a time scale of 0, so Start and Answer set the
  // scale to 1 before starting this routine.
  co_await WaitForSeconds{kLeaveDelaySeconds};
  auto loading = SceneManager::LoadSceneAsync(kMenuSceneIndex);
  while (!loading->isDone) co_await NextFrame{};
}

}  // namespace tf
