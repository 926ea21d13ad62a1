// The dump's `labels` field: the score display's shown labels by field name, each with its
// text ("_label_Score_Value": "0.00"); an empty object while the display is hidden, null while
// the scene has no score display.
#pragma once

#include "tools/sim/SimDump.h"

class SimContext;

void DumpLabels(const SimContext& sim, DumpFields& fields);
