/*
 * Looks up printable names for the format's byte values and answers two questions about primitive
 * types: whether a byte can type a value, and how many bytes such a value takes. The functions are
 * pure lookups with no shared state, so they can be called in any order. The four name functions
 * list every enumerator and have no default case, which lets a compiler that warns about unhandled
 * enumerators point at a newly added one. Bytes that match no enumerator fall out of the switch
 * and are named "undefined".
 */
#include "persistence/nrbf/NrbfTypes.h"

namespace nrbf {

// The enum has a fixed uint8_t base, so a raw byte from a stream can be cast to it and passed here
// even when the format does not define it. The result is a string literal: it lives as long as the
// program and the caller must not free it.
const char* RecordTypeName(RecordType type) {
    switch (type) {
        case RecordType::SerializedStreamHeader:
            return "SerializedStreamHeader";
        case RecordType::ClassWithId:
            return "ClassWithId";
        case RecordType::SystemClassWithMembers:
            return "SystemClassWithMembers";
        case RecordType::ClassWithMembers:
            return "ClassWithMembers";
        case RecordType::SystemClassWithMembersAndTypes:
            return "SystemClassWithMembersAndTypes";
        case RecordType::ClassWithMembersAndTypes:
            return "ClassWithMembersAndTypes";
        case RecordType::BinaryObjectString:
            return "BinaryObjectString";
        case RecordType::BinaryArray:
            return "BinaryArray";
        case RecordType::MemberPrimitiveTyped:
            return "MemberPrimitiveTyped";
        case RecordType::MemberReference:
            return "MemberReference";
        case RecordType::ObjectNull:
            return "ObjectNull";
        case RecordType::MessageEnd:
            return "MessageEnd";
        case RecordType::BinaryLibrary:
            return "BinaryLibrary";
        case RecordType::ObjectNullMultiple256:
            return "ObjectNullMultiple256";
        case RecordType::ObjectNullMultiple:
            return "ObjectNullMultiple";
        case RecordType::ArraySinglePrimitive:
            return "ArraySinglePrimitive";
        case RecordType::ArraySingleObject:
            return "ArraySingleObject";
        case RecordType::ArraySingleString:
            return "ArraySingleString";
        case RecordType::MethodCall:
            return "MethodCall";
        case RecordType::MethodReturn:
            return "MethodReturn";
    }
    // Reached for the gap 18 to 20 and for 23 and above.
    return "undefined";
}

const char* BinaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    // Reached for 8 and above.
    return "undefined";
}

// None gets a name too, although no stream value has that type, because the decoded structures use
// it for "no primitive type".
const char* PrimitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::None:
            return "None";
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Char:
            return "Char";
        case PrimitiveType::Decimal:
            return "Decimal";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
        case PrimitiveType::Null:
            return "Null";
        case PrimitiveType::String:
            return "String";
    }
    // Reached for 4, the hole between Char (3) and Decimal (5), and for 19 and above.
    return "undefined";
}

const char* BinaryArrayTypeName(BinaryArrayType type) {
    switch (type) {
        case BinaryArrayType::Single:
            return "Single";
        case BinaryArrayType::Jagged:
            return "Jagged";
        case BinaryArrayType::Rectangular:
            return "Rectangular";
        case BinaryArrayType::SingleOffset:
            return "SingleOffset";
        case BinaryArrayType::JaggedOffset:
            return "JaggedOffset";
        case BinaryArrayType::RectangularOffset:
            return "RectangularOffset";
    }
    return "undefined";
}

// Takes the raw byte, not the enum, so it can be asked before a cast. 13 (DateTime) passes; 0
// (None) fails the lower bound and 17 the upper one.
bool IsValuePrimitive(uint8_t type) {
    // 4 is unused by the format; 17 (Null) and 18 (String) are not values of their own.
    return type >= 1 && type <= 16 && type != 4;
}

// RecordWriter::Primitive uses the result as the number of bytes to write, so a wrong size here
// shifts everything that follows in the stream.
int FixedPrimitiveSize(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Unlike the name switches, this default keeps the compiler quiet about a new enumerator.
        // A new fixed-size type must be added above by hand, or its size is reported as 0.
        default:
            return 0;
    }
}

}  // namespace nrbf
