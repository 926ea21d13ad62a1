/*
 * Builds the ad, web-view and Java fakes around one shared call log, so calls to different vendors
 * come out in a single sequence, and drains that log into each dump's array.
 */
#include "tools/sim/SimVendorFakes.h"

#include "platform/ads.h"
#include "platform/java.h"
#include "platform/webview.h"

namespace {
// The dump reaches the installed fakes' log through this; one run at a time.
std::shared_ptr<VendorCallLog> g_log;
}  // namespace

// The initialiser list hands _log to the three fakes, so it must stay declared before them in the
// class.
SimVendorFakes::SimVendorFakes(SimAds ads)
    : _log(std::make_shared<VendorCallLog>()),
      _ads(_log, ads == SimAds::Fill ? AdFill::Fill : AdFill::Fail),
      _webViews(_log),
      _java(_log, ads == SimAds::Fill ? JavaAnswer::Accept : JavaAnswer::Throw) {
    Ads::Install(&_ads);
    WebViews::Install(&_webViews);
    Java::Install(&_java);
    g_log = _log;
}

SimVendorFakes::~SimVendorFakes() {
    Java::Install(nullptr);
    WebViews::Install(nullptr);
    Ads::Install(nullptr);
    g_log.reset();
}

void DumpAds(const SimContext& /*sim*/, DumpFields& fields) {
    DumpFields calls = DumpFields::array();
    if (g_log) {
        for (VendorCall& call : g_log->TakeNew()) {
            calls.push_back({{"call", std::move(call.call)}, {"args", std::move(call.arguments)}});
        }
    }
    fields["ads"] = std::move(calls);
}
