/*
 * Appends records to a byte buffer, each as its record type followed by its fields in the order
 * the format fixes. The record methods are put together from a few shared pieces: class info,
 * member types, additional type info, length-prefixed text and little-endian numbers. Nothing here
 * checks the sequence of calls: unique ids, a library ahead of the classes that name it, and the
 * values that must follow a class or array record are the caller's duty.
 */
#include "persistence/nrbf/RecordWriter.h"

#include "engine/bitcast.h"

namespace nrbf {

void RecordWriter::Header(int32_t rootId, int32_t headerId, int32_t majorVersion,
                          int32_t minorVersion) {
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(majorVersion);
    Int32(minorVersion);
}

void RecordWriter::Library(int32_t id, std::string_view name) {
    Record(RecordType::BinaryLibrary);
    Int32(id);
    Text(name);
}

// The library id comes last, after the types. The member values follow as separate calls, in the
// order of `members`; no terminator marks their end, so their number must match.
void RecordWriter::ClassWithMembersAndTypes(int32_t id, std::string_view name,
                                            std::span<const MemberShape> members,
                                            int32_t libraryId) {
    Record(RecordType::ClassWithMembersAndTypes);
    ClassInfo(id, name, members);
    MemberTypes(members);
    Int32(libraryId);
}

void RecordWriter::SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                                  std::span<const MemberShape> members) {
    Record(RecordType::SystemClassWithMembersAndTypes);
    ClassInfo(id, name, members);
    MemberTypes(members);
}

// With no types in the record, a reader learns a value's type only from the value itself, so
// primitives need MemberPrimitiveTyped here instead of bare bytes.
void RecordWriter::ClassWithMembers(int32_t id, std::string_view name,
                                    std::span<const MemberShape> members, int32_t libraryId) {
    Record(RecordType::ClassWithMembers);
    ClassInfo(id, name, members);
    Int32(libraryId);
}

void RecordWriter::SystemClassWithMembers(int32_t id, std::string_view name,
                                          std::span<const MemberShape> members) {
    Record(RecordType::SystemClassWithMembers);
    ClassInfo(id, name, members);
}

// `metadataId` is the object id of an earlier class record. The values that follow must keep that
// record's member order and types, since this one repeats neither.
void RecordWriter::ClassWithId(int32_t id, int32_t metadataId) {
    Record(RecordType::ClassWithId);
    Int32(id);
    Int32(metadataId);
}

void RecordWriter::BinaryArray(int32_t id, BinaryArrayType type, std::span<const int32_t> lengths,
                               std::span<const int32_t> lowerBounds, const MemberType& itemType) {
    Record(RecordType::BinaryArray);
    Int32(id);
    Byte(static_cast<uint8_t>(type));
    // The rank is taken from the number of lengths: a 2 by 3 rectangular array writes 2, then 2
    // and 3.
    Int32(static_cast<int32_t>(lengths.size()));
    for (const int32_t length : lengths) {
        Int32(length);
    }
    // No count precedes the bounds. Pass one per dimension for the offset shapes and an empty span
    // for the others, or a reader misplaces the item type.
    for (const int32_t bound : lowerBounds) {
        Int32(bound);
    }
    Byte(static_cast<uint8_t>(itemType.binary));
    AdditionalInfo(itemType);
}

void RecordWriter::ArraySingleObject(int32_t id, int32_t length) {
    Record(RecordType::ArraySingleObject);
    Int32(id);
    Int32(length);
}

// The items follow as bare values without record types, because the item type is given once here.
void RecordWriter::ArraySinglePrimitive(int32_t id, int32_t length, PrimitiveType type) {
    Record(RecordType::ArraySinglePrimitive);
    Int32(id);
    Int32(length);
    Byte(static_cast<uint8_t>(type));
}

void RecordWriter::ArraySingleString(int32_t id, int32_t length) {
    Record(RecordType::ArraySingleString);
    Int32(id);
    Int32(length);
}

void RecordWriter::BinaryObjectString(int32_t id, std::string_view text) {
    Record(RecordType::BinaryObjectString);
    Int32(id);
    Text(text);
}

// An Int32 of 5 gives type byte 8, then 05 00 00 00.
void RecordWriter::MemberPrimitiveTyped(PrimitiveType type, uint64_t bits) {
    Record(RecordType::MemberPrimitiveTyped);
    Byte(static_cast<uint8_t>(type));
    Primitive(type, bits);
}

void RecordWriter::MemberReference(int32_t id) {
    Record(RecordType::MemberReference);
    Int32(id);
}

void RecordWriter::ObjectNull() {
    Record(RecordType::ObjectNull);
}

void RecordWriter::ObjectNullMultiple256(uint8_t count) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(count);
}

void RecordWriter::ObjectNullMultiple(int32_t count) {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
}

// Picks the shortest record for a run. A list of 3 items with capacity 8 leaves 5 nulls, written
// as one ObjectNullMultiple256. Zero writes nothing, so a full array needs no special case.
void RecordWriter::Nulls(uint32_t count) {
    if (count == 1) {
        ObjectNull();
    } else if (count >= 2 && count <= 255) {
        ObjectNullMultiple256(static_cast<uint8_t>(count));
    } else if (count > 255) {
        ObjectNullMultiple(static_cast<int32_t>(count));
    }
}

void RecordWriter::MessageEnd() {
    Record(RecordType::MessageEnd);
}

void RecordWriter::Primitive(PrimitiveType type, uint64_t bits) {
    // Char is the one type handled apart here, since its length depends on the code point and
    // FixedPrimitiveSize gives 0 for it.
    if (type == PrimitiveType::Char) {
        Utf8Char(static_cast<uint32_t>(bits));
        return;
    }
    Fixed(bits, FixedPrimitiveSize(type));
}

// Takes one to three bytes, which covers code points up to 0xFFFF. 0xE9 becomes C3 A9, and 0x20AC
// becomes E2 82 AC.
void RecordWriter::Utf8Char(uint32_t codePoint) {
    if (codePoint < 0x80) {
        Byte(static_cast<uint8_t>(codePoint));
    } else if (codePoint < 0x800) {
        Byte(static_cast<uint8_t>(0xC0 | (codePoint >> 6)));
        Byte(static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
    } else {
        Byte(static_cast<uint8_t>(0xE0 | ((codePoint >> 12) & 0x0F)));
        Byte(static_cast<uint8_t>(0x80 | ((codePoint >> 6) & 0x3F)));
        Byte(static_cast<uint8_t>(0x80 | (codePoint & 0x3F)));
    }
}

void RecordWriter::Single(float value) {
    Fixed(BitCast<uint32_t>(value), 4);
}

// The prefix counts bytes, not characters, in groups of seven bits, lowest first. 300 is written
// as AC 02.
void RecordWriter::Text(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // The test comes after the body so that empty text still writes its single 0 length byte.
    do {
        const auto group = static_cast<uint8_t>(length & 0x7F);
        length >>= 7;
        // The length is already shifted here, so the high bit is set exactly when another group
        // follows.
        Byte(length != 0 ? static_cast<uint8_t>(group | 0x80) : group);
    } while (length != 0);
    _out.insert(_out.end(), text.begin(), text.end());
}

// Shifting makes the output little-endian whatever the host's byte order. Only the low bytes are
// used, so a sign-extended Int16 of -2 gives FE FF.
void RecordWriter::Fixed(uint64_t bits, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        Byte(static_cast<uint8_t>(bits >> (8 * i)));
    }
}

void RecordWriter::ClassInfo(int32_t id, std::string_view name,
                             std::span<const MemberShape> members) {
    Int32(id);
    Text(name);
    Int32(static_cast<int32_t>(members.size()));
    for (const MemberShape& member : members) {
        Text(member.name);
    }
}

// Two passes, because the format puts all the binary type bytes ahead of all the additional info.
// An Int32 member followed by a String member gives 00 01, then 08; a merged loop would give 00 08
// 01.
void RecordWriter::MemberTypes(std::span<const MemberShape> members) {
    for (const MemberShape& member : members) {
        Byte(static_cast<uint8_t>(member.type.binary));
    }
    for (const MemberShape& member : members) {
        AdditionalInfo(member.type);
    }
}

void RecordWriter::AdditionalInfo(const MemberType& type) {
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            Text(type.className);
            break;
        case BinaryType::Class:
            Text(type.className);
            Int32(type.libraryId);
            break;
        // These kinds say everything in their type byte. Writing anything more would be read as
        // the next field.
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
    }
}

}  // namespace nrbf
