// Lays an object graph out the way the .NET binary formatter does for equivalent classes, so
// that any MS-NRBF reader understands the result and equal graphs give equal bytes.
//
// The formatter's habits, reproduced here:
// - One counter, from 1, hands out object, array and library ids. The root takes the first;
//   every other object takes the next one when it is first referenced, and is written later,
//   first referenced first written (a queue). An object met again is referenced by its id.
// - The library record comes just before the first record that needs it. Every class of the
//   graph lives in the one library the writer is made with.
// - A class's first object carries the full metadata (ClassWithMembersAndTypes, or
//   SystemClassWithMembersAndTypes for system classes); later objects of the class are a
//   ClassWithId naming the first.
// - An enum value is written inline as a class with one Int32 member "value__" under a negative
//   id taken from the same counter.
// - A List<T> is a system class with members _items (T[]), _size and _version; _items is a
//   single-dimensional BinaryArray of the list's capacity (0, 4, 8, 16, ...: the list grown one
//   Add at a time), the unused slots written as runs of nulls. Every empty List<T> of one T
//   shares one zero-length array, as the runtime's lists do.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "persistence/nrbf/ClassShape.h"
#include "persistence/nrbf/RecordWriter.h"

namespace nrbf {

class GraphWriter {
public:
    // Writes the members of one object, in its shape's order, through the writer's value calls.
    using WriteMembersFn = void (*)(GraphWriter& writer, const void* object);

    struct ClassType {
        ClassShape shape;
        WriteMembersFn writeMembers = nullptr;
    };
    struct EnumType {
        ClassShape shape;  // the enum's name and the one member "value__"
    };
    // A List<T> of references to objects of one class type.
    struct ListType {
        ClassShape shape;       // System.Collections.Generic.List`1[[T, library]]
        std::string itemClass;  // T
        const ClassType* item = nullptr;
        size_t (*count)(const void* list) = nullptr;
        const void* (*at)(const void* list, size_t index) = nullptr;  // null for a null item
    };

    static EnumType MakeEnumType(std::string_view name);
    static ListType MakeListType(const ClassType& item, std::string_view itemClass,
                                 std::string_view libraryName);
    // The capacity a list of `size` items has when it grew one Add at a time.
    static int32_t ListCapacity(size_t size);

    explicit GraphWriter(std::string_view libraryName);

    // The whole stream for the graph under `root`, appended to `out`.
    void Write(const void* root, const ClassType& type, std::vector<uint8_t>& out);

    // Member values, called by WriteMembersFn in member order.
    void Int32(int32_t value) { _records->Int32(value); }
    void Single(float value) { _records->Single(value); }
    void Boolean(bool value) { _records->Boolean(value); }
    void DateTime(uint64_t raw) { _records->DateTime(raw); }
    void Enum(const EnumType& type, int32_t value);
    // A reference to a class object, or null.
    void Object(const void* object, const ClassType& type);
    // A reference to a list, or null.
    void List(const void* list, const ListType& type);

private:
    enum class Kind : uint8_t { Class, List, Array };
    struct Key {
        const void* object;
        const void* type;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.object) * 31 + std::hash<const void*>()(key.type);
        }
    };
    struct Pending {
        int32_t id;
        Kind kind;
        const void* object;
        const void* type;
    };

    int32_t NextId() { return ++_counter; }
    int32_t Schedule(const void* object, const void* identityType, Kind kind, const void* type);
    void EnsureLibrary();
    void WriteClassHeader(int32_t id, const ClassShape& shape);
    void WriteList(const Pending& pending);
    void WriteArray(const Pending& pending);

    std::string _libraryName;
    RecordWriter* _records = nullptr;
    int32_t _counter = 0;
    int32_t _libraryId = 0;
    std::unordered_map<Key, int32_t, KeyHash> _ids;
    std::unordered_map<const ClassShape*, int32_t> _metadataIds;
    std::deque<Pending> _queue;
};

}  // namespace nrbf
