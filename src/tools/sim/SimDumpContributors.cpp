// The dump's contributors, one row each, in the order their fields appear. A subsystem adds
// its state by writing a contributor function (in its own file here) and a row below.
#include "engine/time.h"
#include "tools/sim/SimContext.h"
#include "tools/sim/SimDump.h"
#include "tools/sim/SimDumpFader.h"
#include "tools/sim/SimDumpFlow.h"
#include "tools/sim/SimDumpGame.h"
#include "tools/sim/SimDumpLabels.h"
#include "tools/sim/SimInterface.h"
#include "tools/sim/SimServiceFakes.h"
#include "tools/sim/SimSettings.h"
#include "tools/sim/SimVendorFakes.h"

namespace {
double Seconds(int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(TimeControl::kTicksPerSecond);
}

// frame: frames run; time: the game's scaled seconds (stands still while paused or at time
// scale 0); realTime: the virtual clock's seconds; fixedSteps: fixed steps run.
void DumpClock(const SimContext& sim, DumpFields& fields) {
    fields["frame"] = sim.loop().frames();
    fields["time"] = Seconds(TimeControl::ScaledTicks());
    fields["realTime"] = sim.host().clock().seconds();
    fields["timeScale"] = SimDump::JsonFloat(Time::timeScale());
    fields["fixedSteps"] = sim.loop().fixedSteps();
}
// sounds: the clips played since the previous dump, in order.
void DumpSounds(const SimContext& sim, DumpFields& fields) {
    DumpFields names = DumpFields::array();
    for (const AudioPlayRecord& play : sim.audio().TakeNewPlays()) {
        names.push_back(play.clip);
    }
    fields["sounds"] = std::move(names);
}
}  // namespace

void AddSimDumpContributors(SimDump& dump) {
    dump.Add("clock", DumpClock);
    dump.Add("game", DumpGame);
    dump.Add("camera", DumpCamera);
    dump.Add("stage", DumpStage);
    dump.Add("fader", DumpFader);
    dump.Add("gui", DumpGui);
    dump.Add("popup", DumpPopUp);
    dump.Add("labels", DumpLabels);
    dump.Add("buttons", DumpButtons);
    dump.Add("sounds", DumpSounds);
    dump.Add("settings", DumpSettings);
    dump.Add("vibrations", DumpVibrations);
    dump.Add("playCount", DumpPlayCount);
    dump.Add("interstitial", DumpInterstitial);
    dump.Add("ads", DumpAds);
    dump.Add("services", DumpServices);
    dump.Add("stateHash", DumpStateHash);
    dump.Add("gameHash", DumpGameHash);
}
