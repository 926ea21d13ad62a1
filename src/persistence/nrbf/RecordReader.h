// The record layer's reader: any well-formed MS-NRBF object-graph stream in, its records out
// (NrbfStream.h), or an error naming the offset.
//
// Every byte is hostile. The reader is a loop over an explicit stack of the classes and arrays
// whose values are still being read, so a deep or cyclic graph cannot overflow the call stack.
// Nothing is sized from a claimed count: containers grow one value per value actually read, and
// runs of nulls stay folded, so memory is bounded by the input's length however large a count
// claims to be. Each position accepts only the records the format allows there; ids must be
// unique, references must name an object of the right kind by the end of the stream, member
// names must be unique, text must be UTF-8, DateTime, Boolean, Char and Decimal values must be
// in range, and nothing may follow MessageEnd. Method call and return records are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "persistence/nrbf/ByteCursor.h"
#include "persistence/nrbf/NrbfError.h"
#include "persistence/nrbf/NrbfStream.h"

namespace nrbf {

struct Limits {
    uint64_t maxArrayItems = uint64_t{1} << 24;  // items of one array, all dimensions together
    int32_t maxRank = 32;
    uint64_t maxObjects = uint64_t{1} << 24;  // class, array and string objects of the stream
};

struct DecodeResult {
    Stream stream;
    std::optional<Error> error;

    bool ok() const { return !error.has_value(); }
};

class RecordReader {
public:
    static DecodeResult Decode(std::span<const uint8_t> bytes, const Limits& limits = {});

private:
    // What one member or item position holds: its declared type, if the record declares one.
    struct Slot {
        bool typed = false;
        BinaryType binary = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::None;
        bool inArray = false;
    };
    // A class or array whose values are still to be read.
    struct Frame {
        size_t object = 0;
        uint64_t next = 0;
        uint64_t total = 0;
    };
    // A reference, checked against its target once the whole stream is read.
    struct PendingReference {
        int32_t id = 0;
        size_t offset = 0;
        Slot slot;
    };

    RecordReader(std::span<const uint8_t> bytes, const Limits& limits);

    bool Run();
    bool ReadHeader();
    bool ReadTopLevel(bool& ended);
    bool ReadNextValue();
    bool ReadValueRecord(const Slot& slot);
    bool ReadNullRun(RecordType type, size_t at);
    bool ReadReference(const Slot& slot, size_t at);
    bool ReadInlineClass(RecordType type, size_t at);
    bool Finish();

    // Records (RecordReader.cpp).
    bool ReadRecordType(uint8_t& type, size_t& at);
    bool ReadLibrary(size_t at);
    bool ReadClassRecord(RecordType type, size_t at, bool inlineValue, size_t& index);
    bool ReadClassWithId(Object& object, int32_t& id);
    bool ReadClassDefinition(RecordType type, Object& object, int32_t& id);
    bool ReadClassInfo(ClassMetadata& metadata);
    bool ReadMemberTypes(ClassMetadata& metadata);
    bool ReadArrayRecord(RecordType type, size_t at, size_t& index);
    bool ReadArrayInfo(Object& object, int32_t& id);
    bool ReadBinaryArray(Object& object, int32_t& id);
    bool ReadArrayLengths(Object& object, int32_t rank, bool withBounds);
    bool ReadStringObject(size_t at, bool inlineValue, size_t& index);
    bool RegisterObject(Object&& object, int32_t id, bool mayBeNegative, size_t& index);
    bool ReadLibraryId(int32_t& id, const char* what);
    void PushFrame(size_t index);
    bool AppendValue(const Value& value, uint64_t slots);
    Slot SlotAt(const Frame& frame) const;
    bool Accepts(const Slot& slot, const Object& target) const;

    // Values (RecordReader_Values.cpp).
    bool ReadPrimitive(PrimitiveType type, Value& value);
    bool ReadPrimitiveType(PrimitiveType& type, const char* what);
    bool ReadAdditionalInfo(MemberType& type);
    bool ReadText(std::string_view& text, const char* what);
    bool ReadChar(Value& value);
    bool ReadDecimal(Value& value);
    bool ReadDateTime(Value& value);
    bool Need(bool ok, const char* what);
    bool Fail(ErrorCode code, size_t offset, std::string message);

    ByteCursor _in;
    Limits _limits;
    Stream _stream;
    Error _error;
    std::vector<Frame> _stack;
    std::vector<PendingReference> _pending;
    std::unordered_map<int32_t, size_t> _metadataById;
    std::unordered_set<int32_t> _negativeIds;
};

}  // namespace nrbf
