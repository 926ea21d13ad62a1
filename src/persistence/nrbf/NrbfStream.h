// A decoded MS-NRBF stream, kept flat: every object (top-level or written inline as a member
// value) is one entry of `objects`, and values point to objects by index or by id. Nothing
// nests, so walking, printing or destroying a stream never recurses, however deep the graph.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/bitcast.h"
#include "persistence/nrbf/NrbfTypes.h"

namespace nrbf {

// One class member value or array item.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference, Object };

    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive
    uint32_t nullCount = 1;                         // Null: consecutive nulls it stands for
    // Primitive: signed integers sign-extended, unsigned ones zero-extended, Single and Double
    // as their bit patterns, DateTime as its raw 64 bits, Char as its code point, Decimal as
    // an index into Stream::decimals. Reference: the id. Object: the index into objects.
    uint64_t bits = 0;

    static Value Null(uint32_t count = 1) { return {Kind::Null, PrimitiveType::None, count, 0}; }
    static Value Primitive(PrimitiveType type, uint64_t raw) {
        return {Kind::Primitive, type, 1, raw};
    }
    static Value Reference(int32_t id) {
        return {Kind::Reference, PrimitiveType::None, 1, static_cast<uint32_t>(id)};
    }
    static Value ObjectAt(size_t index) { return {Kind::Object, PrimitiveType::None, 1, index}; }

    bool IsPrimitive(PrimitiveType type) const {
        return kind == Kind::Primitive && primitive == type;
    }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    uint64_t AsUInt64() const { return bits; }
    float AsSingle() const { return BitCast<float>(static_cast<uint32_t>(bits)); }
    double AsDouble() const { return BitCast<double>(bits); }
    bool AsBoolean() const { return bits != 0; }
    int32_t ReferenceId() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
};

struct Library {
    int32_t id = 0;
    std::string name;
    size_t offset = 0;
};

// The metadata of a class record, shared by every later ClassWithId that names it.
struct ClassMetadata {
    RecordType record = RecordType::ClassWithMembersAndTypes;  // the record that defined it
    int32_t objectId = 0;                                      // of the defining record
    std::string name;
    int32_t libraryId = 0;  // 0 for the system library
    std::vector<std::string> memberNames;
    bool hasTypes = false;
    std::vector<MemberType> memberTypes;  // one per member when hasTypes

    bool IsSystem() const {
        return record == RecordType::SystemClassWithMembers ||
               record == RecordType::SystemClassWithMembersAndTypes;
    }
};

enum class ObjectKind : uint8_t { Class, Array, String };

struct Object {
    ObjectKind kind = ObjectKind::Class;
    RecordType record = RecordType::ClassWithMembersAndTypes;
    int32_t id = 0;
    size_t offset = 0;         // of the record that defined it
    bool inlineValue = false;  // written inside a member value or array item

    size_t metadata = 0;  // Class: index into Stream::classes

    // Array: shape and item type. Single-dimensional records have one length and no bounds.
    BinaryArrayType arrayType = BinaryArrayType::Single;
    std::vector<int32_t> lengths;
    std::vector<int32_t> lowerBounds;
    MemberType itemType;
    uint64_t itemCount = 0;

    std::string text;  // String

    // Class: one value per member, in record order. Array: the items, runs of nulls folded.
    std::vector<Value> values;
};

struct Stream {
    int32_t rootId = 0;
    int32_t headerId = 0;
    std::vector<Library> libraries;
    std::vector<ClassMetadata> classes;
    std::vector<Object> objects;
    std::vector<std::string> decimals;
    std::unordered_map<int32_t, size_t> objectById;  // positive ids only
    std::unordered_map<int32_t, size_t> libraryById;

    const Object* FindById(int32_t id) const;
    // The object a value names (a reference or an inline object), or null.
    const Object* Resolve(const Value& value) const;
    const Object* Root() const { return FindById(rootId); }
    const Library* FindLibrary(int32_t id) const;
    const ClassMetadata& MetadataOf(const Object& object) const { return classes[object.metadata]; }
    size_t IndexOf(const Object& object) const {
        return static_cast<size_t>(&object - objects.data());
    }
};

}  // namespace nrbf
