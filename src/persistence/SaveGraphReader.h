// The mapping layer's reader: holds a decoded stream against the save schema and hands out
// typed member values. Only the game's own classes pass: every class record must carry one of
// the schema's names with exactly its members and member types (in any order, as the format
// allows), every array must be a list's item array, and no other object may appear. Anything
// else is "another class", and the file loads as defaults.
//
// Each class and array object may be used once: a graph that shares or cycles through objects
// is refused rather than followed, so walking it is linear and always ends. Values are checked
// as the game needs them: floats finite, enum values defined, list sizes within their arrays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "persistence/SaveSchema.h"
#include "persistence/nrbf/NrbfStream.h"

class SaveGraphReader {
public:
    using Object = nrbf::Object;
    // Lists longer than this are refused; a game never comes near it.
    static constexpr int32_t kMaxListItems = 65536;

    explicit SaveGraphReader(const nrbf::Stream& stream);

    // False, with the reason in error(), unless every object is one of the game's.
    bool CheckAllowList();
    // The root, when it is an object of `shape`.
    bool Root(const nrbf::ClassShape& shape, const Object*& root);
    // The schema name of a class object's class.
    const std::string& ClassName(const Object& object) const;
    const std::string& error() const { return _error; }
    // Refuses the graph for a reason found by the caller; always false.
    bool Reject(std::string message);

    // Member `member` (an index into the object's shape) of a class object.
    bool Single(const Object& object, size_t member, float& out);
    bool Boolean(const Object& object, size_t member, bool& out);
    // An Int32 of at least `minimum`.
    bool Int32(const Object& object, size_t member, int32_t& out, int32_t minimum = INT32_MIN);
    bool DateTime(const Object& object, size_t member, uint64_t& raw);
    // An enum value within [0, maxValue].
    bool Enum(const Object& object, size_t member, const SaveSchema::EnumType& type,
              int32_t maxValue, int32_t& out);
    // A class object of `shape`; null is accepted (out = nullptr) only when `nullable`.
    bool ClassObject(const Object& object, size_t member, const nrbf::ClassShape& shape,
                     bool nullable, const Object*& out);
    // The items of a list, each an object of the list's item class, none null.
    bool List(const Object& object, size_t member, const SaveSchema::ListType& type,
              std::vector<const Object*>& items);

private:
    bool CheckClass(size_t metadata);
    bool CheckArray(const Object& object);
    bool CheckMemberType(const nrbf::MemberType& declared, const nrbf::MemberType& expected) const;
    bool IsOurLibrary(int32_t libraryId) const;
    const nrbf::Value& ValueOf(const Object& object, size_t member) const;
    std::string MemberName(const Object& object, size_t member) const;
    // Marks the object used; false when it already was.
    bool Claim(const Object& object);
    bool SharedFail(const std::string& what, const Object& object);
    bool ArrayItems(const Object& array, int32_t size, const SaveSchema::ListType& type,
                    std::vector<const Object*>& items);

    const nrbf::Stream& _stream;
    const SaveSchema& _schema;
    // Per class metadata: its shape, and for each shape member the index of its value.
    std::vector<const nrbf::ClassShape*> _shapeOf;
    std::vector<std::vector<size_t>> _slotOf;
    std::vector<bool> _claimed;
    std::string _error;
};
