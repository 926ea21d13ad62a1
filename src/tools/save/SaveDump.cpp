// The record view of a stream: every library and object, flat, in stream order, with values
// pointing to objects by id ({"ref"}) or by index ({"object"}), so the JSON never nests
// deeper than a few levels however deep the graph.
#include "tools/save/SaveDump.h"

#include <cmath>

#include "persistence/SaveData_AC.h"
#include "persistence/SaveData_PlayStatus.h"
#include "persistence/SaveData_Progress.h"
#include "persistence/SaveData_PromoCondition.h"
#include "persistence/SaveData_Setting.h"
#include "persistence/SaveFile.h"
#include "persistence/nrbf/RecordReader.h"
#include "persistence/nrbf/Utf8.h"
#include "tools/save/SaveDumpGame.h"

using nlohmann::json;
using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::Value;

namespace {
// Encodes a code point up to 0xFFFF, as far as a 16-bit Char reaches, so there is no four-byte
// form. The lead byte takes the top bits and each following byte six more: 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC.
std::string Utf8(uint32_t codePoint) {
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | (codePoint >> 6));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (codePoint >> 12));
        text += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

// JSON has no NaN or infinity; those print as text.
json DoubleJson(double value) {
    if (std::isfinite(value)) {
        return value;
    }
    return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
}

// Chooses the JSON form by the primitive's type, because the same `bits` field holds a character,
// a DateTime's raw form or a table index depending on it.
json PrimitiveJson(const nrbf::Stream& stream, const Value& value) {
    switch (value.primitive) {
        case PrimitiveType::Boolean:
            return value.AsBoolean();
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            // Read as unsigned, so that a UInt64 above the Int64 maximum does not print as a
            // negative number.
            return value.AsUInt64();
        case PrimitiveType::Single:
            return SaveDumpGame::SingleJson(value.AsSingle());
        case PrimitiveType::Double:
            return DoubleJson(value.AsDouble());
        case PrimitiveType::Char:
            return Utf8(static_cast<uint32_t>(value.bits));
        case PrimitiveType::Decimal:
            // The bits are an index into the stream's decimals table, so a Decimal can only be
            // printed with the stream it came from.
            return stream.decimals[value.bits];
        case PrimitiveType::DateTime:
            return SaveDumpGame::DateTimeJson(value.bits);
        default:
            return value.AsInt64();  // the signed integers and TimeSpan
    }
}

json ValueJson(const nrbf::Stream& stream, const Value& value) {
    switch (value.kind) {
        case Value::Kind::Null:
            // One Value can stand for a run of nulls: three in a row print as {"nulls": 3}, so an
            // "items" list may have fewer entries than the array's lengths give.
            return value.nullCount == 1 ? json(nullptr) : json{{"nulls", value.nullCount}};
        case Value::Kind::Reference:
            // The doubled braces matter: they make an object with one key, where a single pair
            // would make the array ["ref", id].
            return {{"ref", value.ReferenceId()}};
        case Value::Kind::Object:
            return {{"object", value.bits}};
        case Value::Kind::Primitive:
            break;
    }
    return PrimitiveJson(stream, value);
}

// Adds only the keys the binary type calls for: a Class gets "class" and "libraryId", a
// SystemClass just "class", and a type that is neither a class nor primitive just "binary".
json TypeJson(const nrbf::MemberType& type) {
    json out = {{"binary", nrbf::BinaryTypeName(type.binary)}};
    if (type.binary == BinaryType::Primitive || type.binary == BinaryType::PrimitiveArray) {
        out["primitive"] = nrbf::PrimitiveTypeName(type.primitive);
    }
    if (type.binary == BinaryType::Class || type.binary == BinaryType::SystemClass) {
        out["class"] = type.className;
    }
    if (type.binary == BinaryType::Class) {
        out["libraryId"] = type.libraryId;
    }
    return out;
}

void AddClass(const nrbf::Stream& stream, const nrbf::Object& object, json& out) {
    const nrbf::ClassMetadata& metadata = stream.MetadataOf(object);
    out["class"] = metadata.name;
    // A ClassWithId record has no member list of its own and borrows that of an earlier object, so
    // the id of that object is printed too.
    if (object.record == nrbf::RecordType::ClassWithId) {
        out["metadataId"] = metadata.objectId;
    }
    if (!metadata.IsSystem()) {
        out["libraryId"] = metadata.libraryId;
    }
    json members = json::array();
    // Names, types and values are parallel lists, so values[i] must belong to member i. The types
    // are read only when hasTypes is set.
    for (size_t i = 0; i < metadata.memberNames.size(); ++i) {
        json member = {{"name", metadata.memberNames[i]}};
        if (metadata.hasTypes) {
            member["type"] = TypeJson(metadata.memberTypes[i]);
        }
        member["value"] = ValueJson(stream, object.values[i]);
        members.push_back(std::move(member));
    }
    out["members"] = std::move(members);
}

// Adds the array's shape and items to the entry ObjectJson began. The items stay one flat list
// whatever the rank; "lengths" tells how to cut it, so lengths of 2 and 3 describe six items in a
// row.
void AddArray(const nrbf::Stream& stream, const nrbf::Object& object, json& out) {
    if (object.record == nrbf::RecordType::BinaryArray) {
        out["arrayType"] = nrbf::BinaryArrayTypeName(object.arrayType);
    }
    out["lengths"] = object.lengths;
    if (!object.lowerBounds.empty()) {
        out["lowerBounds"] = object.lowerBounds;
    }
    out["itemType"] = TypeJson(object.itemType);
    json items = json::array();
    for (const Value& value : object.values) {
        items.push_back(ValueJson(stream, value));
    }
    out["items"] = std::move(items);
}

// Writes the fields common to all kinds first, then lets the kind add its own. "index" is what an
// {"object"} value points to and "id" what a {"ref"} value points to.
json ObjectJson(const nrbf::Stream& stream, const nrbf::Object& object) {
    json out = {{"index", stream.IndexOf(object)},
                {"offset", object.offset},
                {"record", nrbf::RecordTypeName(object.record)},
                {"id", object.id}};
    if (object.inlineValue) {
        out["inline"] = true;
    }
    switch (object.kind) {
        case nrbf::ObjectKind::Class:
            AddClass(stream, object, out);
            break;
        case nrbf::ObjectKind::Array:
            AddArray(stream, object, out);
            break;
        case nrbf::ObjectKind::String:
            out["value"] = object.text;
            break;
    }
    return out;
}
}  // namespace

// Decodes within the two limits, then hands over to the other overload. On failure the top-level
// "error" key replaces the whole view, and plimbo-save takes its exit code from that key.
json SaveDump::Dump(std::span<const uint8_t> bytes) {
    nrbf::Limits limits;
    limits.maxObjects = kMaxObjects;
    limits.maxArrayItems = kMaxArrayItems;
    const nrbf::DecodeResult decoded = nrbf::RecordReader::Decode(bytes, limits);
    if (!decoded.ok()) {
        return {{"error", decoded.error->Describe()},
                {"code", nrbf::ErrorCodeName(decoded.error->code)},
                {"offset", decoded.error->offset}};
    }
    return Dump(decoded.stream);
}

json SaveDump::Dump(const nrbf::Stream& stream) {
    json libraries = json::array();
    for (const nrbf::Library& library : stream.libraries) {
        libraries.push_back(
            {{"id", library.id}, {"name", library.name}, {"offset", library.offset}});
    }
    json objects = json::array();
    for (const nrbf::Object& object : stream.objects) {
        objects.push_back(ObjectJson(stream, object));
    }
    // The version numbers are constants here, not read from the stream.
    json out = {{"header",
                 {{"rootId", stream.rootId},
                  {"headerId", stream.headerId},
                  {"majorVersion", 1},
                  {"minorVersion", 0}}},
                {"libraries", std::move(libraries)},
                {"objects", std::move(objects)}};
    // Typed gives null for a root that is not one of the save classes, and the key is then left
    // out. A save class that fails to decode puts its error inside "game", so the dump itself
    // still counts as a success.
    if (json game = SaveDumpGame::Typed(stream); !game.is_null()) {
        out["game"] = std::move(game);
    }
    return out;
}

namespace {
// Loads one file as a T and reports how that went. The name is appended as it is, so `directory`
// must be empty or end in a slash. A reason is added only for a defaulted record.
template <typename T>
json CheckOne(const std::string& directory, const char* name) {
    const SaveFile::Loaded<T> loaded = SaveFile::Load<T>(directory + name);
    json entry = {{"file", name}, {"status", SaveFile::StatusName(loaded.status)}};
    if (loaded.status == SaveFile::Status::Defaulted) {
        entry["reason"] = loaded.reason;
    }
    return entry;
}
}  // namespace

// Adds the slash only where it is missing: "saves" and "saves/" both lead to "saves/d1". An empty
// directory stays empty, which leaves the names relative to the working directory.
json SaveDump::Check(const std::string& directory) {
    const std::string base =
        directory.empty() || directory.back() == '/' ? directory : directory + "/";
    // The elements of a braced list are evaluated from left to right, so this order is both the
    // load order and the order of the report.
    return json::array({
        CheckOne<SaveData_Progress>(base, "d1"),
        CheckOne<SaveData_Setting>(base, "d2"),
        CheckOne<SaveData_PromoCondition>(base, "PromoCondition"),
        CheckOne<SaveData_AC>(base, "ac"),
        CheckOne<SaveData_PlayStatus>(base, "p"),
    });
}

// Copies sound sequences whole and escapes other bytes one at a time. A backslash already in the
// text is not escaped, so the result is for reading and cannot be turned back into the original
// bytes.
std::string SaveDump::Printable(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const size_t length = nrbf::Utf8::SequenceLength(static_cast<uint8_t>(text[i]));
        uint32_t codePoint = 0;
        // The length is tested against the rest of the text before decoding, so a sequence cut off
        // at the end is escaped, not read past.
        if (length > 0 && i + length <= text.size() &&
            nrbf::Utf8::DecodeOne(text.substr(i, length), codePoint)) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        // Steps over one byte only and tries again at the next, so a broken sequence does not
        // swallow what follows: the bytes 61 C3 62 print as a\xC3b.
        const auto byte = static_cast<uint8_t>(text[i++]);
        out += "\\x";
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}
