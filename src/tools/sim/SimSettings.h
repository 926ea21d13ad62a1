// The player's settings in a script and in the dump: "setting NAME VALUE" changes one as the
// settings pop-up's button does (colors standard|colorblind, motion full|reduced, vibration
// on|off), without opening it, so the game runs on through the change; the dump shows them as
// `settings` and the vibrations asked for since the previous dump as `vibrations`
// (milliseconds each).
#pragma once

#include "tools/sim/SimCommand.h"
#include "tools/sim/SimDump.h"

// setting NAME VALUE
SimAction CompileSetting(const ScriptArgs& args);
void DumpSettings(const SimContext& sim, DumpFields& fields);
void DumpVibrations(const SimContext& sim, DumpFields& fields);
