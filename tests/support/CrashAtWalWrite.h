// Crash injection for the store: after Arm(n), the process ends (as a kill
// would, no clean-up) right before its n-th write to a SQLite write-ahead log.
// Trying every n from 1 up crashes a sequence of commits at each point where
// data reaches the disk. Use it in a forked child only.
#pragma once

namespace tf::test {

// Installs a pass-through default VFS that counts log writes.
void ArmCrashAtWalWrite(int n);
// Log writes so far (for a run that did not crash: how many n to try).
int WalWritesSoFar();

}  // namespace tf::test
