/*
 * Pairs one BeginGroup at construction with exactly one EndGroup, run by the first Commit or else
 * by the destructor.
 */
#include "platform/store/PrefsTransaction.h"

#include "platform/store/PlayerPrefs.h"

namespace tf {

PrefsTransaction::PrefsTransaction() { PlayerPrefs::BeginGroup(); }

PrefsTransaction::~PrefsTransaction() {
  if (open_) Commit();
}

bool PrefsTransaction::Commit() {
  if (!open_) return !PlayerPrefs::HasUnsaved();
  open_ = false;
  return PlayerPrefs::EndGroup();
}

}  // namespace tf
