// The record layer's writer: one call per record of the format, bytes appended in little-endian
// order exactly as given. It decides nothing about layout; GraphWriter does.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "persistence/nrbf/ClassShape.h"
#include "persistence/nrbf/NrbfTypes.h"

namespace nrbf {

class RecordWriter {
public:
    explicit RecordWriter(std::vector<uint8_t>& out) : _out(out) {}

    void Header(int32_t rootId, int32_t headerId, int32_t majorVersion = 1,
                int32_t minorVersion = 0);
    void Library(int32_t id, std::string_view name);
    void ClassWithMembersAndTypes(int32_t id, std::string_view name,
                                  std::span<const MemberShape> members, int32_t libraryId);
    void SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                        std::span<const MemberShape> members);
    void ClassWithMembers(int32_t id, std::string_view name, std::span<const MemberShape> members,
                          int32_t libraryId);
    void SystemClassWithMembers(int32_t id, std::string_view name,
                                std::span<const MemberShape> members);
    void ClassWithId(int32_t id, int32_t metadataId);
    void BinaryArray(int32_t id, BinaryArrayType type, std::span<const int32_t> lengths,
                     std::span<const int32_t> lowerBounds, const MemberType& itemType);
    void ArraySingleObject(int32_t id, int32_t length);
    void ArraySinglePrimitive(int32_t id, int32_t length, PrimitiveType type);
    void ArraySingleString(int32_t id, int32_t length);
    void BinaryObjectString(int32_t id, std::string_view text);
    void MemberPrimitiveTyped(PrimitiveType type, uint64_t bits);
    void MemberReference(int32_t id);
    void ObjectNull();
    void ObjectNullMultiple256(uint8_t count);
    void ObjectNullMultiple(int32_t count);
    // `count` consecutive nulls in the formatter's shortest form.
    void Nulls(uint32_t count);
    void MessageEnd();

    // Untyped member values (MemberPrimitiveUnTyped) and the fields records are made of. A
    // Char's bits are its code point (within U+FFFF); a Decimal is written with Text.
    void Primitive(PrimitiveType type, uint64_t bits);
    void Byte(uint8_t value) { _out.push_back(value); }
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void Int32(int32_t value) { Fixed(static_cast<uint32_t>(value), 4); }
    void Single(float value);
    void DateTime(uint64_t raw) { Fixed(raw, 8); }
    // A LengthPrefixedString.
    void Text(std::string_view text);

private:
    void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    void Fixed(uint64_t bits, int bytes);
    void Utf8Char(uint32_t codePoint);
    void ClassInfo(int32_t id, std::string_view name, std::span<const MemberShape> members);
    void MemberTypes(std::span<const MemberShape> members);
    void AdditionalInfo(const MemberType& type);

    std::vector<uint8_t>& _out;
};

}  // namespace nrbf
