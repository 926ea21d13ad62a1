// The dump's fields of the application flow: `popup` (null, or "quit", "pause", "rating",
// "facebook", "howtoplay": the pop-up being shown, opened or closed), `playCount` (the saved
// count of finished games) and `interstitial` (`chance` and `elapsed`: the current probability
// and the counted seconds).
#pragma once

#include "tools/sim/SimDump.h"

class SimContext;

void DumpPopUp(const SimContext& sim, DumpFields& fields);
void DumpPlayCount(const SimContext& sim, DumpFields& fields);
void DumpInterstitial(const SimContext& sim, DumpFields& fields);
