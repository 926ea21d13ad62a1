#include "persistence/SaveFile.h"

#include "persistence/SaveDataCodec.h"
#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "platform/system.h"

template <typename T>
SaveFile::Loaded<T> SaveFile::Load(const std::string& path) {
    Loaded<T> loaded;
    if (System::FileExists(path)) {
        loaded.status = Status::Defaulted;
        const std::optional<std::vector<uint8_t>> bytes = System::ReadFile(path, kMaxBytes);
        if (!bytes) {
            loaded.reason =
                "the file cannot be read or is larger than " + std::to_string(kMaxBytes) + " bytes";
        } else if (SaveDataCodec::Decoded<T> decoded = SaveDataCodec::Decode<T>(*bytes);
                   decoded.record) {
            loaded.status = Status::Ok;
            loaded.record = std::move(decoded.record);
            return loaded;
        } else {
            loaded.reason = std::move(decoded.error);
        }
    }
    loaded.record = std::make_shared<T>();
    return loaded;
}

bool SaveFile::Store(const std::string& path, const SaveData& data) {
    const std::vector<uint8_t> bytes = SaveDataCodec::Encode(data);
    return !bytes.empty() && System::WriteFileAtomic(path, bytes, true);
}

const char* SaveFile::StatusName(Status status) {
    switch (status) {
        case Status::Ok:
            return "ok";
        case Status::Missing:
            return "missing";
        case Status::Defaulted:
            return "defaulted";
    }
    return "unknown";
}

template SaveFile::Loaded<SaveData_Progress> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_Setting> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_PromoCondition> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_AC> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_PlayStatus> SaveFile::Load(const std::string&);
