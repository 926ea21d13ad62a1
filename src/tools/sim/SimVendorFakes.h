// The recording fakes of the ad network, the web view and the Java bridge, installed for the
// lifetime of a run, and the dump's `ads` field: the calls the game made of them since the
// previous dump, in order, each {"call": ..., "args": [...]}.
#pragma once

#include <memory>

#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessJava.h"
#include "platform/headless/HeadlessWebView.h"
#include "tools/sim/SimDump.h"
#include "tools/sim/SimOptions.h"

class SimVendorFakes {
public:
    // Ads that fill also have a partner library that accepts calls; ads that fail, one that
    // throws.
    explicit SimVendorFakes(SimAds ads);
    ~SimVendorFakes();
    SimVendorFakes(const SimVendorFakes&) = delete;
    SimVendorFakes& operator=(const SimVendorFakes&) = delete;

private:
    std::shared_ptr<VendorCallLog> _log;
    HeadlessAds _ads;
    HeadlessWebView _webViews;
    HeadlessJava _java;
};

// ads: the vendor calls since the previous dump; empty when no fakes are installed.
void DumpAds(const SimContext& sim, DumpFields& fields);
