/*
 * Checks a decoded stream against the save schema and then reads typed values out of it.
 * CheckAllowList has to succeed first: it fills the tables that lead from a class record to its
 * shape and from a shape member to its place in the stream, and the accessors index these tables
 * without a test. The caller then takes the root and walks down with ClassObject and List, giving
 * member indexes in schema order. Reject keeps a message and returns false, so that a check can be
 * written as `condition || Reject(...)`.
 */
#include "persistence/SaveGraphReader.h"

#include <cmath>
#include <utility>

using nrbf::BinaryArrayType;
using nrbf::BinaryType;
using nrbf::ClassShape;
using nrbf::MemberType;
using nrbf::ObjectKind;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using nrbf::Value;

SaveGraphReader::SaveGraphReader(const nrbf::Stream& stream)
    : _stream(stream), _schema(SaveSchema::Get()) {}

bool SaveGraphReader::CheckAllowList() {
    // All three tables are rebuilt, so a repeated call starts afresh with no object claimed.
    _shapeOf.assign(_stream.classes.size(), nullptr);
    _slotOf.assign(_stream.classes.size(), {});
    _claimed.assign(_stream.objects.size(), false);
    for (size_t metadata = 0; metadata < _stream.classes.size(); ++metadata) {
        if (!CheckClass(metadata)) {
            return false;
        }
    }
    // Class objects need no test of their own here, because the loop above has already accepted
    // every class record. Strings are refused outright since CheckMemberType admits no string
    // member.
    for (const Object& object : _stream.objects) {
        if (object.kind == ObjectKind::String) {
            return Reject("string object " + std::to_string(object.id) + " in a save file");
        }
        if (object.kind == ObjectKind::Array && !CheckArray(object)) {
            return false;
        }
    }
    return true;
}

// Matches a class record to a shape by name and works out where each shape member is stored. The
// member counts must be equal and every shape member must be found, so with distinct names in the
// shape there is no room for an extra member in the record.
bool SaveGraphReader::CheckClass(size_t metadata) {
    const nrbf::ClassMetadata& declared = _stream.classes[metadata];
    const ClassShape* shape = nullptr;
    for (const ClassShape* candidate : _schema.allShapes) {
        if (candidate->name == declared.name) {
            shape = candidate;
        }
    }
    if (shape == nullptr) {
        return Reject("class " + declared.name + " is not a save class");
    }
    // Member types must be present because they are compared below. The library is tested only for
    // the game's classes; a system class is told apart by IsSystem(), which has to agree with the
    // shape's flag.
    if (!declared.hasTypes || declared.IsSystem() != shape->system ||
        (!shape->system && !IsOurLibrary(declared.libraryId))) {
        return Reject("class " + declared.name + " is declared in an unexpected form or library");
    }
    if (declared.memberNames.size() != shape->members.size()) {
        return Reject("class " + declared.name + " has " +
                      std::to_string(declared.memberNames.size()) + " members, not " +
                      std::to_string(shape->members.size()));
    }
    std::vector<size_t>& slots = _slotOf[metadata];
    for (const nrbf::MemberShape& member : shape->members) {
        size_t slot = 0;
        while (slot < declared.memberNames.size() && declared.memberNames[slot] != member.name) {
            ++slot;
        }
        if (slot == declared.memberNames.size()) {
            return Reject("class " + declared.name + " lacks member " + member.name);
        }
        if (!CheckMemberType(declared.memberTypes[slot], member.type)) {
            return Reject("member " + declared.name + "." + member.name + " has another type");
        }
        // Slots are added in shape order. If a file stores BallData as _position_X, _position_Y,
        // _power, the slots for _power, _position_X, _position_Y become 2, 0, 1.
        slots.push_back(slot);
    }
    // Set only after every member has passed, so a refused class keeps a null shape that equals no
    // schema shape.
    _shapeOf[metadata] = shape;
    return true;
}

bool SaveGraphReader::CheckMemberType(const MemberType& declared,
                                      const MemberType& expected) const {
    if (declared.binary != expected.binary) {
        return false;
    }
    switch (expected.binary) {
        case BinaryType::Primitive:
            return declared.primitive == expected.primitive;
        case BinaryType::SystemClass:
            return declared.className == expected.className;
        case BinaryType::Class:
            // The schema holds library id 0 for these members, so comparing the ids themselves
            // would refuse good files. The declared id is resolved to a library name instead.
            return declared.className == expected.className && IsOurLibrary(declared.libraryId);
        default:
            return false;  // the save classes have no other member types
    }
}

bool SaveGraphReader::CheckArray(const Object& object) {
    const MemberType& item = object.itemType;
    // Either list's item class will do at this point, as it is not yet known which list refers to
    // the array. List() later holds the array against the item class of its own list.
    const bool itemArray = object.record == RecordType::BinaryArray &&
                           object.arrayType == BinaryArrayType::Single &&
                           object.lengths.size() == 1 && item.binary == BinaryType::Class &&
                           IsOurLibrary(item.libraryId) &&
                           (item.className == _schema.ballDataList.itemClass ||
                            item.className == _schema.ballOwnerDataList.itemClass);
    return itemArray ||
           Reject("array " + std::to_string(object.id) + " is not the item array of a save list");
}

bool SaveGraphReader::IsOurLibrary(int32_t libraryId) const {
    // Library ids have meaning only within one stream, so the name decides. An id without a
    // library record is refused.
    const nrbf::Library* library = _stream.FindLibrary(libraryId);
    return library != nullptr && library->name == SaveSchema::kLibraryName;
}

bool SaveGraphReader::Root(const ClassShape& shape, const Object*& root) {
    root = _stream.Root();
    if (root == nullptr || root->kind != ObjectKind::Class) {
        return Reject("the root is not a class object");
    }
    // Shapes are compared by address, here and in the other accessors. The caller must therefore
    // pass a shape of SaveSchema::Get() itself, not an equal copy.
    if (_shapeOf[root->metadata] != &shape) {
        return Reject("the file holds a " + ClassName(*root) + ", not a " + shape.name);
    }
    return Claim(*root);
}

const std::string& SaveGraphReader::ClassName(const Object& object) const {
    return _stream.MetadataOf(object).name;
}

// Translates a schema index into the file's own member order. There is no range check: the object
// must be a class object of the checked stream and `member` must be below the member count of its
// shape.
const Value& SaveGraphReader::ValueOf(const Object& object, size_t member) const {
    return object.values[_slotOf[object.metadata][member]];
}

std::string SaveGraphReader::MemberName(const Object& object, size_t member) const {
    return ClassName(object) + "." + _shapeOf[object.metadata]->members[member].name;
}

// As in the other scalar accessors, `out` is assigned before the checks, so its value counts only
// when the result is true. NaN and both infinities are refused.
bool SaveGraphReader::Single(const Object& object, size_t member, float& out) {
    const Value& value = ValueOf(object, member);
    out = value.AsSingle();
    return (value.IsPrimitive(PrimitiveType::Single) && std::isfinite(out)) ||
           Reject(MemberName(object, member) + " is not a finite number");
}

bool SaveGraphReader::Boolean(const Object& object, size_t member, bool& out) {
    const Value& value = ValueOf(object, member);
    out = value.AsBoolean();
    return value.IsPrimitive(PrimitiveType::Boolean) ||
           Reject(MemberName(object, member) + " is not a Boolean");
}

bool SaveGraphReader::Int32(const Object& object, size_t member, int32_t& out, int32_t minimum) {
    const Value& value = ValueOf(object, member);
    out = static_cast<int32_t>(value.AsInt64());
    if (!value.IsPrimitive(PrimitiveType::Int32)) {
        return Reject(MemberName(object, member) + " is not an Int32");
    }
    // The bound is inclusive: with a minimum of 0, the value 0 passes and -1 is refused. The
    // default minimum lets every Int32 through.
    return out >= minimum || Reject(MemberName(object, member) + " value " + std::to_string(out) +
                                    " is below " + std::to_string(minimum));
}

bool SaveGraphReader::DateTime(const Object& object, size_t member, uint64_t& raw) {
    const Value& value = ValueOf(object, member);
    // The 64 bits are handed out as stored; only the type is checked here, not whether they make a
    // sensible time.
    raw = value.AsUInt64();
    return value.IsPrimitive(PrimitiveType::DateTime) ||
           Reject(MemberName(object, member) + " is not a DateTime");
}

// An enum is stored as a small object of its own class whose member 0 is the number. The reference
// is followed, the class is compared with the enum's shape, and then the number is read and held
// to the range. With a maxValue of 2, a stored 3 is refused.
bool SaveGraphReader::Enum(const Object& object, size_t member, const SaveSchema::EnumType& type,
                           int32_t maxValue, int32_t& out) {
    const Object* holder = _stream.Resolve(ValueOf(object, member));
    if (holder == nullptr || holder->kind != ObjectKind::Class ||
        _shapeOf[holder->metadata] != &type.shape) {
        return Reject(MemberName(object, member) + " is not a " + type.shape.name);
    }
    // Enum values are copied, never shared state, so they need not be claimed.
    if (!Int32(*holder, 0, out)) {
        return false;
    }
    return (out >= 0 && out <= maxValue) ||
           Reject(MemberName(object, member) + " value " + std::to_string(out) + " is not a " +
                  type.shape.name);
}

bool SaveGraphReader::ClassObject(const Object& object, size_t member, const ClassShape& shape,
                                  bool nullable, const Object*& out) {
    const Value& value = ValueOf(object, member);
    out = nullptr;
    if (value.kind == Value::Kind::Null) {
        return nullable || Reject(MemberName(object, member) + " is null");
    }
    out = _stream.Resolve(value);
    if (out == nullptr || out->kind != ObjectKind::Class || _shapeOf[out->metadata] != &shape) {
        return Reject(MemberName(object, member) + " is not a " + shape.name);
    }
    // Claiming the object as it is handed out is what stops cycles: a child that refers back to an
    // object already claimed fails here, so the walk can't enter it again.
    return Claim(*out) || SharedFail(MemberName(object, member), *out);
}

// A list is two objects: the list itself, with the array as member 0 and the size as member 1, and
// the array of items. The array may be longer than the list, so a size of 3 with an array of 4 is
// fine and only the first three items are read.
bool SaveGraphReader::List(const Object& object, size_t member, const SaveSchema::ListType& type,
                           std::vector<const Object*>& items) {
    const Object* list = nullptr;
    if (!ClassObject(object, member, type.shape, false, list)) {
        return false;
    }
    const Object* array = _stream.Resolve(ValueOf(*list, 0));
    int32_t size = 0;
    if (array == nullptr || array->kind != ObjectKind::Array ||
        array->itemType.className != type.itemClass) {
        return Reject(MemberName(object, member) + "._items is not a " + type.itemClass + " array");
    }
    // Empty lists of one type share their zero-length array.
    if (array->itemCount > 0 && !Claim(*array)) {
        return SharedFail(MemberName(object, member) + "._items", *array);
    }
    if (!Int32(*list, 1, size)) {
        return false;
    }
    // A size above the array's length would promise items that are not there, and the fixed limit
    // caps the work for one list.
    if (size < 0 || static_cast<uint64_t>(size) > array->itemCount || size > kMaxListItems) {
        return Reject(MemberName(object, member) + " size " + std::to_string(size) +
                      " does not fit its array");
    }
    // The message is put together before Reject replaces _error, so it can include the reason
    // ArrayItems left there. The number of items read so far is the index of the bad one: a null
    // third enemy gives "PlayStatus._enemyData_List[2] is null".
    return ArrayItems(*array, size, type, items) ||
           Reject(MemberName(object, member) + "[" + std::to_string(items.size()) + "] " + _error);
}

// The first `size` items; on failure `items` stops at the bad one and error() says why.
bool SaveGraphReader::ArrayItems(const Object& array, int32_t size,
                                 const SaveSchema::ListType& type,
                                 std::vector<const Object*>& items) {
    items.clear();
    for (const Value& value : array.values) {
        // This test comes before the null check because slots past the size are spare and may be
        // null without harm.
        if (items.size() == static_cast<size_t>(size)) {
            break;
        }
        if (value.kind == Value::Kind::Null) {
            return Reject("is null");
        }
        const Object* item = _stream.Resolve(value);
        if (item == nullptr || item->kind != ObjectKind::Class ||
            _shapeOf[item->metadata] != &type.item->shape) {
            return Reject("is not a " + type.itemClass);
        }
        if (!Claim(*item)) {
            return Reject("uses object " + std::to_string(item->id) + " a second time");
        }
        items.push_back(item);
    }
    return true;
}

// Marks stay set until CheckAllowList runs again, so one pass of that check allows one walk over
// the graph; a second walk would find its objects already used.
bool SaveGraphReader::Claim(const Object& object) {
    const size_t index = _stream.IndexOf(object);
    if (_claimed[index]) {
        return false;
    }
    _claimed[index] = true;
    return true;
}

bool SaveGraphReader::SharedFail(const std::string& what, const Object& object) {
    return Reject(what + " uses object " + std::to_string(object.id) +
                  " a second time (a shared or cyclic graph)");
}

bool SaveGraphReader::Reject(std::string message) {
    // The newest message replaces the one before it, so a caller that wants to keep an inner
    // reason must build it into its own text, as List() does.
    _error = std::move(message);
    return false;
}
