/*
 * Turns one save record into the bytes of a save file. The record's dynamic class picks its schema
 * entry, and a graph writer then writes the record as that entry describes. An object that matches
 * none of the five classes gives an empty vector, which SaveFile::Store reports as a failure.
 */
#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/SaveSchema.h"

namespace {
struct Target {
    const void* object = nullptr;
    const SaveSchema::ClassType* type = nullptr;
};

template <typename T>
bool Match(const SaveData& data, const SaveSchema::ClassType& type, Target& target) {
    if (const auto* record = dynamic_cast<const T*>(&data)) {
        // The pointer is stored as a T pointer because the schema's write functions cast the void
        // pointer straight back to that same T.
        target = {record, &type};
        return true;
    }
    return false;
}

Target TargetOf(const SaveData& data) {
    const SaveSchema& schema = SaveSchema::Get();
    Target target;
    Match<SaveData_Progress>(data, schema.progress, target) ||
        Match<SaveData_Setting>(data, schema.setting, target) ||
        Match<SaveData_PromoCondition>(data, schema.promoCondition, target) ||
        Match<SaveData_AC>(data, schema.ac, target) ||
        Match<SaveData_PlayStatus>(data, schema.playStatusRecord, target);
    return target;
}
}  // namespace

std::vector<uint8_t> SaveDataCodec::Encode(const SaveData& data) {
    std::vector<uint8_t> bytes;
    const Target target = TargetOf(data);
    if (target.type == nullptr) {
        return bytes;  // not a save record: nothing to write
    }
    bytes.reserve(256);
    nrbf::GraphWriter writer(SaveSchema::kLibraryName);
    writer.Write(target.object, *target.type, bytes);
    return bytes;
}
