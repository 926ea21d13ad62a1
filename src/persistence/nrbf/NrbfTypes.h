// The vocabulary of the MS-NRBF binary object-graph format: record types, member (binary)
// types, primitive types and array shapes, with the byte values the format gives them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,  // not a value of the format: "no primitive type" in our own structures
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryArrayType : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// The type of a class member or an array item: the binary type and its additional info.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string className;                          // SystemClass and Class
    int32_t libraryId = 0;                          // Class

    static MemberType Primitive(PrimitiveType type) { return {BinaryType::Primitive, type, {}, 0}; }
    static MemberType Class(std::string_view name, int32_t library) {
        return {BinaryType::Class, PrimitiveType::None, std::string(name), library};
    }
    static MemberType SystemClass(std::string_view name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::string(name), 0};
    }
    friend bool operator==(const MemberType&, const MemberType&) = default;
};

// A DateTime's 64 bits: ticks of 100 ns since 0001-01-01 in the low 62 bits, the kind above.
inline constexpr uint64_t kDateTimeTicksMask = (uint64_t{1} << 62) - 1;
inline constexpr uint64_t kDateTimeMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 end
inline constexpr uint64_t kDateTimeKindLocal = 2;

const char* RecordTypeName(RecordType type);
const char* BinaryTypeName(BinaryType type);
const char* PrimitiveTypeName(PrimitiveType type);
const char* BinaryArrayTypeName(BinaryArrayType type);

// Whether the byte names a primitive type that a value can have (not Null or String).
bool IsValuePrimitive(uint8_t type);
// Bytes of a fixed-size primitive value; 0 for Char and Decimal (variable) and non-values.
int FixedPrimitiveSize(PrimitiveType type);

}  // namespace nrbf
