// The base of the five save records. Each record is written whole to a file of its own; the
// file is chosen by the record's actual class.
#pragma once

class SaveData {
public:
    SaveData() = default;
    SaveData(const SaveData&) = default;
    SaveData& operator=(const SaveData&) = default;
    virtual ~SaveData() = default;
};
