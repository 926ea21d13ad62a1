// libFuzzer target: arbitrary bytes through everything that reads a save file: the record
// layer, the mapping onto each of the five record classes, and the plimbo-save dump. Beyond
// the sanitizers' findings it checks one property: whatever decodes as a record encodes again
// to bytes that decode to the same bytes once more.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "tools/save/SaveDump.h"

namespace {
template <typename T>
void DecodeAs(std::span<const uint8_t> bytes) {
    const SaveDataCodec::Decoded<T> decoded = SaveDataCodec::Decode<T>(bytes);
    if (!decoded.record) {
        return;
    }
    const std::vector<uint8_t> again = SaveDataCodec::Encode(*decoded.record);
    const SaveDataCodec::Decoded<T> redecoded = SaveDataCodec::Decode<T>(again);
    if (!redecoded.record || SaveDataCodec::Encode(*redecoded.record) != again) {
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    DecodeAs<SaveData_Progress>(bytes);
    DecodeAs<SaveData_Setting>(bytes);
    DecodeAs<SaveData_PromoCondition>(bytes);
    DecodeAs<SaveData_AC>(bytes);
    DecodeAs<SaveData_PlayStatus>(bytes);
    SaveDump::Dump(bytes).dump();
    return 0;
}
