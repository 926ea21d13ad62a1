/*
 * Installs one headless object as the backend for both game services and crash reports, and
 * empties its list of new calls into each dump. The dump function is given no fakes object, so a
 * file-level pointer leads it to the one the constructor installed.
 */
#include "tools/sim/SimServiceFakes.h"

namespace {
// The dump reaches the installed fake through this; one run at a time.
HeadlessGameServices* g_services = nullptr;

HeadlessGameServices::Player PlayerFor(SimServices services) {
    switch (services) {
        case SimServices::Out:
            return HeadlessGameServices::Player::SignedOut;
        case SimServices::Refuse:
            return HeadlessGameServices::Player::Refusing;
        case SimServices::In:
            break;
    }
    return HeadlessGameServices::Player::SignedIn;
}
}  // namespace

SimServiceFakes::SimServiceFakes(SimServices services) : _services(PlayerFor(services)) {
    GameServices::Install(&_services);
    CrashReport::Install(&_services);
    g_services = &_services;
}

SimServiceFakes::~SimServiceFakes() {
    // Cleared before the _services member is destroyed, so a later dump writes an empty list
    // instead of reading a dead object.
    g_services = nullptr;
    CrashReport::Install(nullptr);
    GameServices::Install(nullptr);
}

void DumpServices(const SimContext& /*sim*/, DumpFields& fields) {
    DumpFields calls = DumpFields::array();
    if (g_services != nullptr) {
        for (ServiceCall& call : g_services->TakeNewCalls()) {
            DumpFields entry = {{"call", std::move(call.call)},
                                {"args", std::move(call.arguments)}};
            if (call.result) {
                entry["result"] = std::move(*call.result);
            }
            calls.push_back(std::move(entry));
        }
    }
    fields["services"] = std::move(calls);
}
