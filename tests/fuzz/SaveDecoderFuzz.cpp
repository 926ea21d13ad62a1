// libFuzzer target: arbitrary bytes through everything that reads a save file: the record
// layer, the mapping onto each of the five record classes, and the plimbo-save dump. Beyond
// the sanitizers' findings it checks one property: whatever maps to a record encodes again to
// bytes that decode and encode to the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/nrbf/RecordReader.h"
#include "tools/save/SaveDump.h"

namespace {
template <typename T>
void MapAs(const nrbf::Stream& stream) {
    const SaveDataCodec::Decoded<T> decoded = SaveDataCodec::Decode<T>(stream);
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
    const nrbf::DecodeResult decoded = nrbf::RecordReader::Decode(std::span(data, size));
    if (!decoded.ok()) {
        return 0;
    }
    MapAs<SaveData_Progress>(decoded.stream);
    MapAs<SaveData_Setting>(decoded.stream);
    MapAs<SaveData_PromoCondition>(decoded.stream);
    MapAs<SaveData_AC>(decoded.stream);
    MapAs<SaveData_PlayStatus>(decoded.stream);
    SaveDump::Dump(decoded.stream).dump();
    return 0;
}
