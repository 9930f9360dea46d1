/*
 * Removes its own object on enable when the stored tier is 1.
 */
#include "startup/QualityCheck.h"

#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"

namespace tf {

void QualityCheck::OnEnable() {
  if (PlayerPrefs::GetInt("LowerDvc") == 1) Destroy(&gameObject());
}

}  // namespace tf
