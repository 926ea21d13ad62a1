// The dump's `fader` field: the black screen's alpha as drawn (0 while it is hidden) and
// whether a fade runs; null while the scene has no fader.
#pragma once

#include "tools/sim/SimDump.h"

class SimContext;

void DumpFader(const SimContext& sim, DumpFields& fields);
