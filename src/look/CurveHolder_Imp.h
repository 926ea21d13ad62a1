// The concrete curve holder placed in the scene; it adds nothing to CurveHolder.
#pragma once

#include "look/CurveHolder.h"

class CurveHolder_Imp final : public CurveHolder {};
