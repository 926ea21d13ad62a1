// The script's game commands: a tap aimed at a field point, and Main's operations run by name
// as the interface's buttons run them.
#pragma once

#include "engine/math.h"
#include "tools/sim/SimCommand.h"

// tapworld X Y
SimAction CompileTapWorld(const ScriptArgs& args);
// call OP
SimAction CompileCall(const ScriptArgs& args);

// A tap (on the next frame) at the screen point that the main camera maps to the field point
// (x, y); throws ScriptError without a main camera.
void TapWorld(SimContext& sim, Vector2 world);
