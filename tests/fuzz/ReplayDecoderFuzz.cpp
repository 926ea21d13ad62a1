// libFuzzer target: arbitrary bytes through the replay reader, whole files and bodies alone
// (so that the fuzzer reaches the body's checks without having to make valid zstd). Beyond
// the sanitizers' findings it checks one property: whatever reads as a replay encodes again
// to a file that reads as the very same replay.
#include <cstdint>
#include <cstdlib>

#include "replay/ReplayCodec.h"

namespace {
void RoundTrip(const ReplayDecoded& decoded) {
    if (!decoded.replay) {
        if (decoded.reason.empty()) {
            std::abort();  // a refusal always says why
        }
        return;
    }
    const std::optional<std::vector<uint8_t>> again = ReplayCodec::Encode(*decoded.replay);
    if (!again) {
        std::abort();
    }
    const ReplayDecoded redecoded = ReplayCodec::Decode(*again);
    if (!redecoded.replay || !(*redecoded.replay == *decoded.replay)) {
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RoundTrip(ReplayCodec::Decode(data, size));
    RoundTrip(ReplayCodec::DecodeBody(data, size));
    return 0;
}
