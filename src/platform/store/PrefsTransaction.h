// Groups the writes that belong together (a purchase with its cash, a race
// reward with its counters, the first-run grant) into one commit of the
// store: a crash at any moment leaves all of them on disk or none. Reads
// inside the group see its writes at once. Groups nest; the outermost one
// commits.
//
//   PrefsTransaction group;
//   PlayerPrefs::SetInt("cash", cash - price);
//   PlayerPrefs::SetInt("truck3", 1);
//   if (!group.Commit()) ShowNotSaved();
#pragma once

namespace tf {

class PrefsTransaction {
 public:
  PrefsTransaction();
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;
  // Commits when Commit was not called.
  ~PrefsTransaction();

  // Returns whether the group's writes are on disk. When not, they stay in
  // memory, PlayerPrefs::SaveProblem says why, and later saves retry them.
  bool Commit();

 private:
  bool open_ = true;
};

}  // namespace tf
