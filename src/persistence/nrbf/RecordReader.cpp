/*
 * Decodes a byte span into a flat Stream in one forward pass. Run checks the header, then loops:
 * while the stack holds a frame, one step fills the next member or item of the innermost open
 * object; with the stack empty, the next top-level record is read. Frames refer to objects by
 * index because the object vector can move as it grows. The first failure returns false up to Run
 * and ends the pass. References are only queued while reading, since their targets may come later,
 * and Finish checks them once MessageEnd is reached.
 */
#include "persistence/nrbf/RecordReader.h"

#include <algorithm>
#include <utility>

namespace nrbf {

namespace {
constexpr uint64_t kReservedMembers = 8;
constexpr size_t kReservedObjects = 4096;

// Relies on the class records holding the consecutive values 1 to 5.
bool IsClassRecord(RecordType type) {
    return type >= RecordType::ClassWithId && type <= RecordType::ClassWithMembersAndTypes;
}

bool IsArrayRecord(RecordType type) {
    return type == RecordType::BinaryArray || type == RecordType::ArraySinglePrimitive ||
           type == RecordType::ArraySingleObject || type == RecordType::ArraySingleString;
}

// Values 0 to 17 are all defined; after the gap at 18 to 20 come just 21 and 22, so 19 or 23 gives
// false.
bool IsDefinedRecord(uint8_t type) {
    return type <= static_cast<uint8_t>(RecordType::ArraySingleString) ||
           type == static_cast<uint8_t>(RecordType::MethodCall) ||
           type == static_cast<uint8_t>(RecordType::MethodReturn);
}

std::string Hex(uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {'0', 'x', kDigits[byte >> 4], kDigits[byte & 15]};
}

std::string Named(uint8_t type) {
    return std::string(RecordTypeName(static_cast<RecordType>(type))) + " (" + Hex(type) + ")";
}
}  // namespace

// The stream is handed over after a failure too, holding whatever was decoded before it, so a
// caller has to look at the error before relying on the contents.
DecodeResult RecordReader::Decode(std::span<const uint8_t> bytes, const Limits& limits) {
    RecordReader reader(bytes, limits);
    DecodeResult result;
    if (!reader.Run()) {
        result.error = std::move(reader._error);
    }
    result.stream = std::move(reader._stream);
    return result;
}

// The reserve is one entry per 16 input bytes: 1,600 bytes give 100 entries, and from 65,536 bytes
// on the cap of 4096 holds.
RecordReader::RecordReader(std::span<const uint8_t> bytes, const Limits& limits)
    : _in(bytes), _limits(limits) {
    // A save file's objects take about 24 bytes each; reserving for that (never more than a
    // few thousand) spares the table its regrowth without trusting anything the input claims.
    _stream.objects.reserve(std::min<size_t>(bytes.size() / 16, kReservedObjects));
}

// An explicit stack replaces recursion, so nesting in the input costs stack entries here rather
// than call depth. Take a class with two members whose first is an inline class with one member:
// the outer frame stands at 1 of 2 when the inner frame is pushed, the inner one fills and is
// popped, and the outer goes on with its second member.
bool RecordReader::Run() {
    if (!ReadHeader()) {
        return false;
    }
    for (;;) {
        if (!_stack.empty()) {
            if (!ReadNextValue()) {
                return false;
            }
            continue;
        }
        bool ended = false;
        if (!ReadTopLevel(ended)) {
            return false;
        }
        if (ended) {
            return Finish();
        }
    }
}

// The fields sit at fixed offsets: the type byte at 0, root id at 1, header id at 5, major version
// at 9 and minor version at 13. The offsets passed to Fail below are these positions.
bool RecordReader::ReadHeader() {
    uint8_t type = 0;
    if (!Need(_in.U8(type), "the serialization header")) {
        return false;
    }
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
        return Fail(ErrorCode::BadHeader, 0, "not a serialization header (" + Hex(type) + ")");
    }
    int32_t major = 0;
    int32_t minor = 0;
    if (!Need(_in.I32(_stream.rootId) && _in.I32(_stream.headerId) && _in.I32(major) &&
                  _in.I32(minor),
              "the serialization header")) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return Fail(ErrorCode::BadHeader, 9,
                    "version " + std::to_string(major) + "." + std::to_string(minor) +
                        ", only 1.0 is defined");
    }
    // The id map holds positive ids alone, so a zero or negative root could never be found by
    // Finish.
    if (_stream.rootId <= 0) {
        return Fail(ErrorCode::BadHeader, 1,
                    "root id " + std::to_string(_stream.rootId) + " is not an object id");
    }
    return true;
}

// Only MessageEnd sets `ended`; after any other record Run simply goes on. Classes and arrays get
// a frame here and their values are read by later steps, while a string is complete once its
// record is read.
bool RecordReader::ReadTopLevel(bool& ended) {
    uint8_t byte = 0;
    size_t at = 0;
    if (!ReadRecordType(byte, at)) {
        return false;
    }
    const auto type = static_cast<RecordType>(byte);
    size_t index = 0;
    if (type == RecordType::MessageEnd) {
        ended = true;
        return true;
    }
    if (IsClassRecord(type)) {
        if (!ReadClassRecord(type, at, false, index)) {
            return false;
        }
        PushFrame(index);
        return true;
    }
    if (IsArrayRecord(type)) {
        if (!ReadArrayRecord(type, at, index)) {
            return false;
        }
        PushFrame(index);
        return true;
    }
    if (type == RecordType::BinaryObjectString) {
        return ReadStringObject(at, false, index);
    }
    if (type == RecordType::MethodCall || type == RecordType::MethodReturn) {
        return Fail(ErrorCode::Unsupported, at, Named(byte) + " records are not supported");
    }
    if (!IsDefinedRecord(byte)) {
        return Fail(ErrorCode::UndefinedRecord, at, "undefined record type " + Hex(byte));
    }
    // What gets here is defined but belongs elsewhere: a second header, a typed primitive, a
    // reference or one of the null records. A BinaryLibrary cannot, as ReadRecordType consumes it.
    return Fail(ErrorCode::UnexpectedRecord, at, Named(byte) + " where a top-level record belongs");
}

// Returns the slot by value, since the vectors it is built from may grow while the value is
// decoded. All items of an array share one type, and a class with types has one per member. A
// class without types leaves the slot untyped, which accepts any record that can stand for a
// single value.
RecordReader::Slot RecordReader::SlotAt(const Frame& frame) const {
    const Object& object = _stream.objects[frame.object];
    Slot slot;
    if (object.kind == ObjectKind::Array) {
        slot.typed = true;
        slot.inArray = true;
        slot.binary = object.itemType.binary;
        slot.primitive = object.itemType.primitive;
        return slot;
    }
    const ClassMetadata& metadata = _stream.classes[object.metadata];
    if (metadata.hasTypes) {
        // The position can index the member types directly because null runs are refused outside
        // arrays, so each member advances it by exactly one.
        const MemberType& type = metadata.memberTypes[frame.next];
        slot.typed = true;
        slot.binary = type.binary;
        slot.primitive = type.primitive;
    }
    return slot;
}

bool RecordReader::ReadNextValue() {
    const Frame& frame = _stack.back();
    // A full frame is closed in a step of its own that consumes no input; the frame reference is
    // dead after the pop.
    if (frame.next == frame.total) {
        _stack.pop_back();
        return true;
    }
    const Slot slot = SlotAt(frame);
    // A slot declared primitive has its bare value in the input with no record type byte before
    // it, so it must not go through ReadRecordType.
    if (slot.typed && slot.binary == BinaryType::Primitive) {
        Value value;
        return ReadPrimitive(slot.primitive, value) && AppendValue(value, 1);
    }
    return ReadValueRecord(slot);
}

// A record standing for one member value or array item, as the slot's declared type allows.
bool RecordReader::ReadValueRecord(const Slot& slot) {
    uint8_t byte = 0;
    size_t at = 0;
    if (!ReadRecordType(byte, at)) {
        return false;
    }
    const auto type = static_cast<RecordType>(byte);
    const bool anything = !slot.typed || slot.binary == BinaryType::Object;
    const bool classLike =
        slot.binary == BinaryType::Class || slot.binary == BinaryType::SystemClass;
    switch (type) {
        case RecordType::ObjectNull:
            return AppendValue(Value::Null(), 1);
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple:
            if (slot.inArray) {
                return ReadNullRun(type, at);
            }
            break;
        case RecordType::MemberReference:
            return ReadReference(slot, at);
        case RecordType::BinaryObjectString:
            if (anything || slot.binary == BinaryType::String) {
                size_t index = 0;
                return ReadStringObject(at, true, index) && AppendValue(Value::ObjectAt(index), 1);
            }
            break;
        case RecordType::MemberPrimitiveTyped:
            if (anything) {
                PrimitiveType primitive = PrimitiveType::None;
                Value value;
                return ReadPrimitiveType(primitive, "MemberPrimitiveTyped") &&
                       ReadPrimitive(primitive, value) && AppendValue(value, 1);
            }
            break;
        // Arrays are not accepted in place: an array record falls through to the error below, so a
        // value can name an array only by reference.
        default:
            if (IsClassRecord(type) && (anything || classLike)) {
                return ReadInlineClass(type, at);
            }
            break;
    }
    if (!IsDefinedRecord(byte)) {
        return Fail(ErrorCode::UndefinedRecord, at, "undefined record type " + Hex(byte));
    }
    const char* where =
        slot.inArray ? " where an array item belongs" : " where a member value belongs";
    return Fail(ErrorCode::UnexpectedRecord, at, Named(byte) + where);
}

// The short form has a one-byte count, 0 to 255, and a count of 0 passes but stores nothing. The
// long form's signed count must be positive, which also keeps the cast to unsigned exact. A run of
// 200 nulls becomes one Value with nullCount 200 that fills 200 positions.
bool RecordReader::ReadNullRun(RecordType type, size_t at) {
    int32_t count = 0;
    if (type == RecordType::ObjectNullMultiple256) {
        uint8_t small = 0;
        if (!Need(_in.U8(small), "ObjectNullMultiple256")) {
            return false;
        }
        count = small;
    } else if (!Need(_in.I32(count), "ObjectNullMultiple")) {
        return false;
    } else if (count <= 0) {
        return Fail(ErrorCode::BadLength, at, "null count " + std::to_string(count));
    }
    const auto nulls = static_cast<uint32_t>(count);
    return AppendValue(Value::Null(nulls), nulls);
}

bool RecordReader::ReadReference(const Slot& slot, size_t at) {
    int32_t id = 0;
    if (!Need(_in.I32(id), "MemberReference")) {
        return false;
    }
    if (id <= 0) {
        return Fail(ErrorCode::BadReference, at, "reference to id " + std::to_string(id));
    }
    // The id may belong to an object further on, so it is kept with its slot and record offset for
    // Finish to check.
    _pending.push_back({id, at, slot});
    return AppendValue(Value::Reference(id), 1);
}

// A class written in place of a member value or array item; its own values follow.
bool RecordReader::ReadInlineClass(RecordType type, size_t at) {
    size_t index = 0;
    // The value goes to the enclosing object first, because AppendValue works on the top frame;
    // after PushFrame that could be the new class itself.
    if (!ReadClassRecord(type, at, true, index) || !AppendValue(Value::ObjectAt(index), 1)) {
        return false;
    }
    PushFrame(index);
    return true;
}

// Appends a value to the innermost open class or array; it fills `slots` positions there.
bool RecordReader::AppendValue(const Value& value, uint64_t slots) {
    Frame& frame = _stack.back();
    // The position never passes the total, so the subtraction cannot wrap. With 5 items of which 3
    // are filled, a run of 3 is refused because only 2 are left.
    if (slots > frame.total - frame.next) {
        return Fail(ErrorCode::BadLength, _in.offset(),
                    "a run of " + std::to_string(slots) + " nulls where " +
                        std::to_string(frame.total - frame.next) + " items are left");
    }
    // A run of nulls moves the position by its whole length but adds a single entry, so an array's
    // values can be fewer than its itemCount.
    frame.next += slots;
    if (slots > 0) {
        _stream.objects[frame.object].values.push_back(value);
    }
    return true;
}

void RecordReader::PushFrame(size_t index) {
    const Object& object = _stream.objects[index];
    const uint64_t total = object.kind == ObjectKind::Array ? object.itemCount
                           : object.kind == ObjectKind::Class
                               ? _stream.classes[object.metadata].memberNames.size()
                               : 0;
    // Empty arrays and classes without members get no frame, as no value follows them. For arrays
    // nothing is reserved, since the item count is only a claim of the input.
    if (total > 0) {
        // A class's member count is real (its names were read); a few slots cover the
        // game's classes without letting a long member list multiply memory per object.
        if (object.kind == ObjectKind::Class) {
            _stream.objects[index].values.reserve(std::min<uint64_t>(total, kReservedMembers));
        }
        _stack.push_back({index, 0, total});
    }
}

// The next record type byte; libraries before it are read and registered on the way.
bool RecordReader::ReadRecordType(uint8_t& type, size_t& at) {
    bool afterLibrary = false;
    for (;;) {
        // Taken anew on each turn, so it ends as the offset of the returned record and not of a
        // library before it.
        at = _in.offset();
        if (!_in.U8(type)) {
            return Fail(ErrorCode::EndOfInput, at, "unexpected end of input before MessageEnd");
        }
        if (type != static_cast<uint8_t>(RecordType::BinaryLibrary)) {
            break;
        }
        if (!ReadLibrary(at)) {
            return false;
        }
        afterLibrary = true;
    }
    if (afterLibrary && type == static_cast<uint8_t>(RecordType::MessageEnd)) {
        return Fail(ErrorCode::UnexpectedRecord, at, "MessageEnd right after a BinaryLibrary");
    }
    return true;
}

bool RecordReader::ReadLibrary(size_t at) {
    Library library;
    library.offset = at;
    std::string_view name;
    if (!Need(_in.I32(library.id), "BinaryLibrary") || !ReadText(name, "a library name")) {
        return false;
    }
    // Refusing id 0 keeps libraryId 0 free to mean the system library in ClassMetadata. The id
    // follows the type byte, hence at + 1.
    if (library.id <= 0 || _stream.libraryById.count(library.id) != 0) {
        return Fail(ErrorCode::BadId, at + 1,
                    "library id " + std::to_string(library.id) + " is not positive and new");
    }
    library.name = name;
    _stream.libraryById.emplace(library.id, _stream.libraries.size());
    _stream.libraries.push_back(std::move(library));
    return true;
}

bool RecordReader::ReadLibraryId(int32_t& id, const char* what) {
    const size_t at = _in.offset();
    if (!Need(_in.I32(id), what)) {
        return false;
    }
    // Unlike object references, a library id must already be known when it is used, so the lookup
    // is done at once.
    if (_stream.FindLibrary(id) == nullptr) {
        return Fail(ErrorCode::BadReference, at,
                    "library id " + std::to_string(id) + " names no earlier BinaryLibrary");
    }
    return true;
}

// Stores an object whose record has been read and returns its position in `index`. Positive ids go
// into the map that references use. Negative ones, which only class records may have, are checked
// for duplicates in a separate set and cannot be looked up by id.
bool RecordReader::RegisterObject(Object&& object, int32_t id, bool mayBeNegative, size_t& index) {
    const size_t at = object.offset + 1;
    if (_stream.objects.size() >= _limits.maxObjects) {
        return Fail(ErrorCode::LimitExceeded, object.offset,
                    "more than " + std::to_string(_limits.maxObjects) + " objects");
    }
    if (id == 0 || (id < 0 && !mayBeNegative)) {
        return Fail(ErrorCode::BadId, at,
                    "object id " + std::to_string(id) + " is not allowed here");
    }
    // The emplace both tests and inserts. It records the current size, which is the index the
    // object gets from the push_back below, so nothing may be added to the objects in between.
    const bool fresh = id > 0 ? _stream.objectById.emplace(id, _stream.objects.size()).second
                              : _negativeIds.insert(id).second;
    if (!fresh) {
        return Fail(ErrorCode::BadId, at, "duplicate object id " + std::to_string(id));
    }
    object.id = id;
    index = _stream.objects.size();
    _stream.objects.push_back(std::move(object));
    return true;
}

bool RecordReader::ReadClassRecord(RecordType type, size_t at, bool inlineValue, size_t& index) {
    Object object;
    object.kind = ObjectKind::Class;
    object.record = type;
    object.offset = at;
    object.inlineValue = inlineValue;
    int32_t id = 0;
    const bool read = type == RecordType::ClassWithId ? ReadClassWithId(object, id)
                                                      : ReadClassDefinition(type, object, id);
    return read && RegisterObject(std::move(object), id, true, index);
}

// The layout comes from an earlier class record, found by that record's object id, so no names or
// types are read here. The metadata id sits after the type byte and the four-byte object id, hence
// offset + 5.
bool RecordReader::ReadClassWithId(Object& object, int32_t& id) {
    int32_t metadataId = 0;
    if (!Need(_in.I32(id) && _in.I32(metadataId), "ClassWithId")) {
        return false;
    }
    const auto found = _metadataById.find(metadataId);
    if (found == _metadataById.end()) {
        return Fail(ErrorCode::BadReference, object.offset + 5,
                    "metadata id " + std::to_string(metadataId) + " names no earlier class record");
    }
    object.metadata = found->second;
    return true;
}

// Reads the names, then the types, then the library id, in the order they stand in the input.
// Types and library id are read only for the records that carry them.
bool RecordReader::ReadClassDefinition(RecordType type, Object& object, int32_t& id) {
    ClassMetadata metadata;
    metadata.record = type;
    metadata.hasTypes = type == RecordType::ClassWithMembersAndTypes ||
                        type == RecordType::SystemClassWithMembersAndTypes;
    const bool hasLibrary =
        type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers;
    const size_t idAt = _in.offset();
    if (!Need(_in.I32(id), "ClassInfo") || !ReadClassInfo(metadata)) {
        return false;
    }
    if (metadata.hasTypes && !ReadMemberTypes(metadata)) {
        return false;
    }
    if (hasLibrary && !ReadLibraryId(metadata.libraryId, "a class's library id")) {
        return false;
    }
    // This catches an id taken by an earlier class definition. A clash with a string, an array or
    // a ClassWithId object is caught by RegisterObject right after.
    if (id == 0 || _metadataById.count(id) != 0) {
        return Fail(ErrorCode::BadId, idAt, "class record id " + std::to_string(id) + " reused");
    }
    metadata.objectId = id;
    object.metadata = _stream.classes.size();
    _metadataById.emplace(id, object.metadata);
    _stream.classes.push_back(std::move(metadata));
    return true;
}

bool RecordReader::ReadClassInfo(ClassMetadata& metadata) {
    std::string_view name;
    int32_t count = 0;
    const size_t countAt = _in.offset();
    if (!ReadText(name, "a class name")) {
        return false;
    }
    metadata.name = name;
    if (!Need(_in.I32(count), "ClassInfo")) {
        return false;
    }
    if (count < 0) {
        return Fail(ErrorCode::BadLength, countAt, "member count " + std::to_string(count));
    }
    // Keyed on the views ReadText returned and not on memberNames, whose strings can move when
    // that vector grows.
    std::unordered_set<std::string_view> seen;
    // Nothing is reserved from the count, so an inflated one runs into the end of the input
    // instead of a huge allocation.
    for (int32_t i = 0; i < count; ++i) {
        const size_t at = _in.offset();
        std::string_view member;
        if (!ReadText(member, "a member name")) {
            return false;
        }
        if (!seen.insert(member).second) {
            return Fail(
                ErrorCode::DuplicateMember, at,
                "class " + metadata.name + " names member " + std::string(member) + " twice");
        }
        metadata.memberNames.emplace_back(member);
    }
    return true;
}

// Two passes are needed because all the type bytes come before any additional info. For a
// Primitive and a Class member the input holds 0, 4, then the primitive's type, then the class
// name and library id.
bool RecordReader::ReadMemberTypes(ClassMetadata& metadata) {
    for (size_t i = 0; i < metadata.memberNames.size(); ++i) {
        const size_t at = _in.offset();
        uint8_t binary = 0;
        if (!Need(_in.U8(binary), "MemberTypeInfo")) {
            return false;
        }
        if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
            return Fail(ErrorCode::BadType, at, "undefined binary type " + Hex(binary));
        }
        MemberType type;
        type.binary = static_cast<BinaryType>(binary);
        metadata.memberTypes.push_back(std::move(type));
    }
    for (MemberType& type : metadata.memberTypes) {
        if (!ReadAdditionalInfo(type)) {
            return false;
        }
    }
    return true;
}

bool RecordReader::ReadStringObject(size_t at, bool inlineValue, size_t& index) {
    Object object;
    object.kind = ObjectKind::String;
    object.record = RecordType::BinaryObjectString;
    object.offset = at;
    object.inlineValue = inlineValue;
    int32_t id = 0;
    std::string_view text;
    if (!Need(_in.I32(id), "BinaryObjectString") || !ReadText(text, "a string value")) {
        return false;
    }
    object.text = text;
    return RegisterObject(std::move(object), id, false, index);
}

bool RecordReader::ReadArrayRecord(RecordType type, size_t at, size_t& index) {
    Object object;
    object.kind = ObjectKind::Array;
    object.record = type;
    object.offset = at;
    int32_t id = 0;
    bool read = false;
    switch (type) {
        case RecordType::BinaryArray:
            read = ReadBinaryArray(object, id);
            break;
        case RecordType::ArraySinglePrimitive:
            object.itemType.binary = BinaryType::Primitive;
            // The primitive type byte follows the length, so ReadArrayInfo has to run first; the
            // && keeps that order.
            read = ReadArrayInfo(object, id) &&
                   ReadPrimitiveType(object.itemType.primitive, "ArraySinglePrimitive");
            break;
        case RecordType::ArraySingleString:
            object.itemType.binary = BinaryType::String;
            read = ReadArrayInfo(object, id);
            break;
        default:
            object.itemType.binary = BinaryType::Object;
            read = ReadArrayInfo(object, id);
            break;
    }
    return read && RegisterObject(std::move(object), id, false, index);
}

bool RecordReader::ReadArrayInfo(Object& object, int32_t& id) {
    return Need(_in.I32(id), "ArrayInfo") && ReadArrayLengths(object, 1, false);
}

bool RecordReader::ReadBinaryArray(Object& object, int32_t& id) {
    uint8_t shape = 0;
    int32_t rank = 0;
    const size_t shapeAt = _in.offset() + 4;
    if (!Need(_in.I32(id) && _in.U8(shape) && _in.I32(rank), "BinaryArray")) {
        return false;
    }
    if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset)) {
        return Fail(ErrorCode::BadType, shapeAt, "undefined array type " + Hex(shape));
    }
    object.arrayType = static_cast<BinaryArrayType>(shape);
    const bool rectangular = object.arrayType == BinaryArrayType::Rectangular ||
                             object.arrayType == BinaryArrayType::RectangularOffset;
    // Checked before any length is read, so the loops over the rank are bounded by maxRank. Only
    // rectangular shapes may have more than one dimension: a jagged array of rank 2 fails here.
    if (rank < 1 || rank > _limits.maxRank || (!rectangular && rank != 1)) {
        return Fail(rank > _limits.maxRank ? ErrorCode::LimitExceeded : ErrorCode::BadLength,
                    shapeAt + 1, "array rank " + std::to_string(rank));
    }
    const bool withBounds = object.arrayType == BinaryArrayType::SingleOffset ||
                            object.arrayType == BinaryArrayType::JaggedOffset ||
                            object.arrayType == BinaryArrayType::RectangularOffset;
    if (!ReadArrayLengths(object, rank, withBounds)) {
        return false;
    }
    const size_t typeAt = _in.offset();
    uint8_t binary = 0;
    if (!Need(_in.U8(binary), "BinaryArray")) {
        return false;
    }
    if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        return Fail(ErrorCode::BadType, typeAt, "undefined binary type " + Hex(binary));
    }
    object.itemType.binary = static_cast<BinaryType>(binary);
    return ReadAdditionalInfo(object.itemType);
}

// Lengths (and lower bounds) of every dimension; the item count is their product, which must
// stay within the limit unless a dimension is empty.
bool RecordReader::ReadArrayLengths(Object& object, int32_t rank, bool withBounds) {
    bool tooMany = false;
    uint64_t count = 1;
    for (int32_t i = 0; i < rank; ++i) {
        const size_t at = _in.offset();
        int32_t length = 0;
        if (!Need(_in.I32(length), "array lengths")) {
            return false;
        }
        if (length < 0) {
            return Fail(ErrorCode::BadLength, at, "array length " + std::to_string(length));
        }
        object.lengths.push_back(length);
        count *= static_cast<uint64_t>(length);
        // With a limit of 1,000, lengths 20 and 30 give 600 items. Lengths 2000 and 0 pass the
        // limit at the first dimension, yet the array is accepted as empty with an item count of
        // 0.
        if (count > _limits.maxArrayItems) {
            tooMany = true;
            count = 1;  // keeps the product from overflowing; only emptiness still matters
        }
    }
    bool empty = false;
    for (const int32_t length : object.lengths) {
        empty = empty || length == 0;
    }
    if (tooMany && !empty) {
        return Fail(ErrorCode::LimitExceeded, object.offset,
                    "array of more than " + std::to_string(_limits.maxArrayItems) + " items");
    }
    object.itemCount = empty ? 0 : count;
    for (int32_t i = 0; withBounds && i < rank; ++i) {
        const size_t at = _in.offset();
        int32_t bound = 0;
        if (!Need(_in.I32(bound), "array lower bounds")) {
            return false;
        }
        // The last index is bound + length - 1 and must fit in an int32_t. Bound 2147483647 with
        // length 1 sums to 2147483648 and passes, while length 2 fails. The sum is taken in 64
        // bits because it could overflow 32.
        if (static_cast<int64_t>(bound) + object.lengths[static_cast<size_t>(i)] >
            INT32_MAX + 1LL) {
            return Fail(ErrorCode::BadLength, at, "array bounds past the largest index");
        }
        object.lowerBounds.push_back(bound);
    }
    return true;
}

bool RecordReader::Accepts(const Slot& slot, const Object& target) const {
    const bool singleArray =
        target.kind == ObjectKind::Array &&
        (target.record != RecordType::BinaryArray || target.arrayType == BinaryArrayType::Single);
    if (!slot.typed) {
        return true;
    }
    switch (slot.binary) {
        case BinaryType::Object:
            return true;
        case BinaryType::String:
            return target.kind == ObjectKind::String;
        case BinaryType::Class:
        case BinaryType::SystemClass:
            // By reference these slots take arrays as well as classes, though an array written in
            // place is refused.
            return target.kind != ObjectKind::String;
        case BinaryType::ObjectArray:
            return singleArray && target.itemType.binary == BinaryType::Object;
        case BinaryType::StringArray:
            return singleArray && target.itemType.binary == BinaryType::String;
        case BinaryType::PrimitiveArray:
            // The item types must agree exactly: a slot for Int32 arrays refuses an array of
            // UInt32.
            return singleArray && target.itemType.binary == BinaryType::Primitive &&
                   target.itemType.primitive == slot.primitive;
        // ReadNextValue reads primitive slots in place, so they never queue a reference.
        case BinaryType::Primitive:
            break;
    }
    return false;
}

bool RecordReader::Finish() {
    if (!_in.AtEnd()) {
        return Fail(ErrorCode::TrailingBytes, _in.offset(),
                    std::to_string(_in.remaining()) + " bytes after MessageEnd");
    }
    // The header check only made sure the root id is positive; whether an object has it is known
    // only now.
    if (_stream.Root() == nullptr) {
        return Fail(ErrorCode::BadReference, 1,
                    "root id " + std::to_string(_stream.rootId) + " names no object");
    }
    // Every object is registered by now, so a reference to a later record resolves like one to an
    // earlier. An error gives the offset of the reference record, not of its target.
    for (const PendingReference& reference : _pending) {
        const Object* target = _stream.FindById(reference.id);
        if (target == nullptr) {
            return Fail(
                ErrorCode::BadReference, reference.offset,
                "reference to id " + std::to_string(reference.id) + ", which no record defines");
        }
        if (!Accepts(reference.slot, *target)) {
            return Fail(ErrorCode::BadReference, reference.offset,
                        "reference to id " + std::to_string(reference.id) +
                            ", an object of the wrong kind for a " +
                            BinaryTypeName(reference.slot.binary) + " value");
        }
    }
    return true;
}

}  // namespace nrbf
