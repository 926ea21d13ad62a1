/*
 * Loads and stores save records, leaving file access to System and the byte format to
 * SaveDataCodec. Load reads, decodes and checks the values in turn; a step that fails leaves its
 * reason and falls through to a new default record. Store encodes first and goes to the disk only
 * when there are bytes to write.
 */
#include "persistence/SaveFile.h"

#include "persistence/SaveBounds.h"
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
    // Whatever stands at the name counts: a directory, FIFO or link is a bad save, not none.
    if (System::KindOf(path) != System::FileKind::Missing) {
        // Set before the read, so that a failure below needs only to leave a reason; the full
        // success path alone changes it to Ok.
        loaded.status = Status::Defaulted;
        const std::optional<std::vector<uint8_t>> bytes =
            System::ReadFile(path, kMaxBytes, &loaded.reason);
        if (bytes) {
            SaveDataCodec::Decoded<T> decoded = SaveDataCodec::Decode<T>(*bytes);
            // The bounds are checked only when decoding gave a record. An empty string stands for
            // no problem here, so the next test needs both conditions.
            std::string problem = decoded.record ? SaveBounds::Problem(*decoded.record) : "";
            if (decoded.record && problem.empty()) {
                loaded.status = Status::Ok;
                loaded.record = std::move(decoded.record);
                return loaded;
            }
            loaded.reason =
                decoded.record ? "a value no game reaches: " + problem : std::move(decoded.error);
        }
    }
    loaded.record = std::make_shared<T>();
    return loaded;
}

bool SaveFile::Store(const std::string& path, const SaveData& data, std::string* failure) {
    const std::vector<uint8_t> bytes = SaveDataCodec::Encode(data);
    // Returning before the write leaves the existing file as it was.
    if (bytes.empty()) {
        if (failure != nullptr) {
            *failure = "the record is not one of the save classes";
        }
        return false;
    }
    return System::WriteFileAtomic(path, bytes, true, failure);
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

// The body of Load is in this source file, so other files can link only to the instantiations
// listed here. A new record class needs its own line.
template SaveFile::Loaded<SaveData_Progress> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_Setting> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_PromoCondition> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_AC> SaveFile::Load(const std::string&);
template SaveFile::Loaded<SaveData_PlayStatus> SaveFile::Load(const std::string&);
