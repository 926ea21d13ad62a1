// The interface as a script sees it: a click on a button by the name of the field that holds
// it, and the dump's `gui` and `buttons` fields.
#pragma once

#include <string>

#include "tools/sim/SimCommand.h"
#include "tools/sim/SimDump.h"

// click NAME: a tap at the centre of the shown, enabled button whose object is named NAME
// (the field's name: "_button_Play", "_pause"); throws ScriptError when there is none.
SimAction CompileClick(const ScriptArgs& args);
// The same tap when such a button is shown and enabled now; false (nothing done) otherwise.
bool TryClick(SimContext& sim, const std::string& name);

// gui: the GUI controller's state (TITLE, TUTORIAL, INGAME, GAMEOVER), null without one.
void DumpGui(const SimContext& sim, DumpFields& fields);
// buttons: the names of the shown buttons whose hit areas take touches, in scene order.
void DumpButtons(const SimContext& sim, DumpFields& fields);
