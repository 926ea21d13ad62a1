/*
 * Writes an object graph as one MS-NRBF stream, breadth first. Write queues the root and then
 * empties the queue; the member writers it runs call Enum, Object and List, and the last two write
 * only a reference and queue the target for later. Ids, class metadata and the library id are
 * shared by all records of a stream and reset at each Write. Those three calls work only while
 * Write runs, because `_records` is null after it.
 */
#include "persistence/nrbf/GraphWriter.h"

namespace nrbf {

// An enum is laid out as a class with the single Int32 member "value__", the field that holds a
// .NET enum's value.
GraphWriter::EnumType GraphWriter::MakeEnumType(std::string_view name) {
    return {ClassShape{
        std::string(name), false, {{"value__", MemberType::Primitive(PrimitiveType::Int32)}}}};
}

GraphWriter::ListType GraphWriter::MakeListType(const ClassType& item, std::string_view itemClass,
                                                std::string_view libraryName) {
    // For item class "Foo" in library "Lib" the name ends in "List`1[[Foo, Lib]]". The library id
    // 0 of `_items` is a placeholder that WriteClassHeader fills in.
    ListType type;
    type.shape.name = "System.Collections.Generic.List`1[[" + std::string(itemClass) + ", " +
                      std::string(libraryName) + "]]";
    type.shape.system = true;
    type.shape.members = {
        {"_items", MemberType::Class(std::string(itemClass) + "[]", 0)},
        {"_size", MemberType::Primitive(PrimitiveType::Int32)},
        {"_version", MemberType::Primitive(PrimitiveType::Int32)},
    };
    type.itemClass = itemClass;
    // Only the address is kept, so the item type must outlive the list type and stay where it is.
    type.item = &item;
    return type;
}

// Follows the growth of a .NET List filled by Add: none for 0 items, 4 for 1 to 4, 8 for 5, 16 for
// 9.
int32_t GraphWriter::ListCapacity(size_t size) {
    if (size == 0) {
        return 0;
    }
    size_t capacity = 4;
    while (capacity < size) {
        capacity *= 2;
    }
    return static_cast<int32_t>(capacity);
}

GraphWriter::GraphWriter(std::string_view libraryName) : _libraryName(libraryName) {}

void GraphWriter::Write(const void* root, const ClassType& type, std::vector<uint8_t>& out) {
    RecordWriter records(out);
    _records = &records;
    _counter = 0;
    _libraryId = 0;
    _ids.clear();
    _metadataIds.clear();
    _queue.clear();

    // Scheduled before the header is written, because the header names the root's id.
    const int32_t rootId = Schedule(root, &type, Kind::Class, &type);
    records.Header(rootId, -1);
    while (!_queue.empty()) {
        // Copied, since pop_front destroys the entry, and writing the object may queue more.
        const Pending pending = _queue.front();
        _queue.pop_front();
        switch (pending.kind) {
            case Kind::Class: {
                const auto& classType = *static_cast<const ClassType*>(pending.type);
                WriteClassHeader(pending.id, classType.shape);
                classType.writeMembers(*this, pending.object);
                break;
            }
            case Kind::List:
                WriteList(pending);
                break;
            case Kind::Array:
                WriteArray(pending);
                break;
        }
    }
    records.MessageEnd();
    _records = nullptr;
}

void GraphWriter::Enum(const EnumType& type, int32_t value) {
    // An enum value stands inline in its owner and is never referenced; its id is negative, as
    // .NET writes value types.
    WriteClassHeader(-NextId(), type.shape);
    _records->Int32(value);
}

void GraphWriter::Object(const void* object, const ClassType& type) {
    if (object == nullptr) {
        _records->ObjectNull();
        return;
    }
    _records->MemberReference(Schedule(object, &type, Kind::Class, &type));
}

void GraphWriter::List(const void* list, const ListType& type) {
    if (list == nullptr) {
        _records->ObjectNull();
        return;
    }
    _records->MemberReference(Schedule(list, &type, Kind::List, &type));
}

// The object's id; a new one, with the object queued for writing, the first time it is met.
int32_t GraphWriter::Schedule(const void* object, const void* identityType, Kind kind,
                              const void* type) {
    // The address alone is not enough: a list and its item array are scheduled under the same one,
    // and the type part tells them apart. Finding a known key queues nothing, so shared objects
    // are written once and cycles end.
    const auto [entry, fresh] = _ids.try_emplace(Key{object, identityType}, 0);
    if (fresh) {
        entry->second = NextId();
        _queue.push_back({entry->second, kind, object, type});
    }
    return entry->second;
}

void GraphWriter::EnsureLibrary() {
    if (_libraryId == 0) {
        _libraryId = NextId();
        _records->Library(_libraryId, _libraryName);
    }
}

void GraphWriter::WriteClassHeader(int32_t id, const ClassShape& shape) {
    // The first object of a shape carries the full layout, and later ones name that object's id.
    // If the first has id 3, the next, with id 5, is written as ClassWithId(5, 3). Shapes are told
    // apart by address, so they must not move during a Write.
    const auto [entry, fresh] = _metadataIds.try_emplace(&shape, id);
    if (!fresh) {
        _records->ClassWithId(id, entry->second);
        return;
    }
    // A copy, because the library id belongs to this stream and the shape is shared.
    std::vector<MemberShape> members = shape.members;
    bool needsLibrary = !shape.system;
    for (MemberShape& member : members) {
        if (member.type.binary == BinaryType::Class) {
            needsLibrary = true;
        }
    }
    // The library record has to precede the class record that uses its id. A system class needs it
    // too when a member's type is one of the library's classes, as with a list's `_items`.
    if (needsLibrary) {
        EnsureLibrary();
    }
    for (MemberShape& member : members) {
        if (member.type.binary == BinaryType::Class) {
            member.type.libraryId = _libraryId;
        }
    }
    if (shape.system) {
        _records->SystemClassWithMembersAndTypes(id, shape.name, members);
    } else {
        _records->ClassWithMembersAndTypes(id, shape.name, members, _libraryId);
    }
}

void GraphWriter::WriteList(const Pending& pending) {
    const auto& type = *static_cast<const ListType*>(pending.type);
    const size_t size = type.count(pending.object);
    WriteClassHeader(pending.id, type.shape);
    // Empty lists of one item type share one array, keyed by the type alone.
    const void* arrayIdentity = size == 0 ? nullptr : pending.object;
    _records->MemberReference(Schedule(arrayIdentity, &type.itemClass, Kind::Array, &type));
    _records->Int32(static_cast<int32_t>(size));
    // The runtime counts modifications; a list filled by one Add per item has made `size`.
    _records->Int32(static_cast<int32_t>(size));
}

void GraphWriter::WriteArray(const Pending& pending) {
    const auto& type = *static_cast<const ListType*>(pending.type);
    // A null object stands for the shared empty array, which has no list to count.
    const size_t size = pending.object == nullptr ? 0 : type.count(pending.object);
    const int32_t capacity = ListCapacity(size);
    EnsureLibrary();
    const int32_t lengths[] = {capacity};
    _records->BinaryArray(pending.id, BinaryArrayType::Single, lengths, {},
                          MemberType::Class(type.itemClass, _libraryId));
    // Nulls are gathered and written as one run before the next item. For A, null, null, B the run
    // of 2 goes out just before B.
    uint32_t nulls = 0;
    for (size_t i = 0; i < size; ++i) {
        const void* item = type.at(pending.object, i);
        if (item == nullptr) {
            ++nulls;
            continue;
        }
        _records->Nulls(nulls);
        nulls = 0;
        _records->MemberReference(Schedule(item, type.item, Kind::Class, type.item));
    }
    // The unused capacity joins the trailing nulls so that the array fills its declared length: 5
    // items, the last not null, in a capacity of 8 end with a run of 3.
    _records->Nulls(nulls + static_cast<uint32_t>(static_cast<size_t>(capacity) - size));
}

}  // namespace nrbf
