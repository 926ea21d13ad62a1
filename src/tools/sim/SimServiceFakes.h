// The recording fake of the game services and the crash-reporting check, installed for the
// lifetime of a run, and the dump's `services` field: the calls the game made of them since
// the previous dump, in order, each {"call": ..., "args": [...]} with "result" when the call
// was answered.
#pragma once

#include "platform/headless/HeadlessGameServices.h"
#include "tools/sim/SimDump.h"
#include "tools/sim/SimOptions.h"

class SimServiceFakes {
public:
    explicit SimServiceFakes(SimServices services);
    ~SimServiceFakes();
    SimServiceFakes(const SimServiceFakes&) = delete;
    SimServiceFakes& operator=(const SimServiceFakes&) = delete;

private:
    HeadlessGameServices _services;
};

// services: the calls since the previous dump; empty when no fake is installed.
void DumpServices(const SimContext& sim, DumpFields& fields);
