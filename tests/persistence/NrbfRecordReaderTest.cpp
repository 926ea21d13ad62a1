// The record layer on its own: well-formed streams of every record kind decode to their
// values, and hostile streams end in an error value naming what is wrong and where.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "persistence/nrbf/RecordReader.h"
#include "persistence/nrbf/RecordWriter.h"

namespace {
using namespace nrbf;

using Bytes = std::vector<uint8_t>;
using Build = std::function<void(RecordWriter&)>;

// A stream: header (root 1), whatever `body` writes, and MessageEnd.
Bytes MakeStream(const Build& body, bool end = true) {
    Bytes bytes;
    // The writer appends to bytes by reference, so the stream is complete once the last call
    // returns.
    RecordWriter out(bytes);
    out.Header(1, -1);
    body(out);
    // Cases that claim more data than they give pass false, so the stream simply stops after the
    // body.
    if (end) {
        out.MessageEnd();
    }
    return bytes;
}

const MemberShape kInt{"n", MemberType::Primitive(PrimitiveType::Int32)};

// Library 2 and a class "Node" (id 1) with one Int32 member: the smallest class stream.
void SmallClass(RecordWriter& out) {
    // The library must come before the class, because the class refers to it by id 2.
    out.Library(2, "Lib");
    out.ClassWithMembersAndTypes(1, "Node", std::span(&kInt, 1), 2);
    // A class record is followed directly by its member values, here the single Int32.
    out.Int32(7);
}

TEST(NrbfRecordReader, DecodesEveryRecordKind) {
    // The values written after the class follow this order with no names between them, and the
    // checks at the end index holder.values by it: flag is 0, loose is 9.
    const MemberShape members[] = {
        {"flag", MemberType::Primitive(PrimitiveType::Boolean)},
        {"letter", MemberType::Primitive(PrimitiveType::Char)},
        {"amount", MemberType::Primitive(PrimitiveType::Decimal)},
        {"when", MemberType::Primitive(PrimitiveType::DateTime)},
        {"name", {BinaryType::String, PrimitiveType::None, {}, 0}},
        {"numbers", {BinaryType::PrimitiveArray, PrimitiveType::Int16, {}, 0}},
        {"words", {BinaryType::StringArray, PrimitiveType::None, {}, 0}},
        {"things", {BinaryType::ObjectArray, PrimitiveType::None, {}, 0}},
        {"grid", MemberType::Class("Cell[,]", 2)},
        {"loose", {BinaryType::Object, PrimitiveType::None, {}, 0}},
    };
    // The types stay empty because a ClassWithMembers record carries names only; each value then
    // has to state its own type.
    const MemberShape untyped[] = {{"a", {}}, {"b", {}}};
    const Bytes bytes = MakeStream([&](RecordWriter& out) {
        out.Library(2, "Lib");
        out.ClassWithMembersAndTypes(1, "Holder", members, 2);
        out.Boolean(true);
        out.Primitive(PrimitiveType::Char, 0xAC00);  // a Hangul syllable, three UTF-8 bytes
        out.Text("-12.50");
        // The top two bits hold the kind, here 2, and the lower 62 the ticks. The check below
        // shifts right by 62 to get the kind back.
        out.DateTime((uint64_t{2} << 62) | 638000000000000000ull);
        out.BinaryObjectString(3, "Plimbo");
        // Ids 4 to 7 are defined only after the class is complete, so these are forward
        // references, which the reader can settle only once the later records are read.
        out.MemberReference(4);
        out.MemberReference(5);
        out.MemberReference(6);
        out.MemberReference(7);
        out.ClassWithMembers(8, "Pair", untyped, 2);  // inline, its values typed records
        // The bit pattern of the double nearest to pi.
        out.MemberPrimitiveTyped(PrimitiveType::Double, 0x400921FB54442D18ull);
        out.ObjectNull();
        out.ArraySinglePrimitive(4, 3, PrimitiveType::Int16);
        for (const int16_t n : {int16_t{-1}, int16_t{2}, int16_t{300}}) {
            // The cast through uint16_t keeps -1 as 0xFFFF; widening it directly would set the
            // upper bits as well.
            out.Primitive(PrimitiveType::Int16, static_cast<uint16_t>(n));
        }
        out.ArraySingleString(5, 3);
        out.BinaryObjectString(9, "a");
        // Points back to the string of the name member, so one string object is shared by two
        // places.
        out.MemberReference(3);
        out.ObjectNull();
        out.ArraySingleObject(6, 300);
        out.MemberPrimitiveTyped(PrimitiveType::Int64, static_cast<uint64_t>(-5));
        // One run of 299 nulls fills the array: 1 + 299 = 300 items.
        out.ObjectNullMultiple(299);
        // Lengths 2 and 3 make six cells, which the single run of six nulls below fills. The lower
        // bounds may be negative.
        const int32_t lengths[] = {2, 3};
        const int32_t bounds[] = {1, -1};
        out.BinaryArray(7, BinaryArrayType::RectangularOffset, lengths, bounds,
                        MemberType::Class("Cell", 2));
        out.ObjectNullMultiple256(6);
    });
    const DecodeResult result = RecordReader::Decode(bytes);
    ASSERT_TRUE(result.ok()) << result.error->Describe();
    const Stream& stream = result.stream;
    const Object& holder = *stream.Root();
    ASSERT_EQ(stream.MetadataOf(holder).name, "Holder");
    EXPECT_TRUE(holder.values[0].AsBoolean());
    EXPECT_EQ(holder.values[1].bits, 0xAC00u);
    // For a decimal the bits are an index into the stream's list of decimal texts, so its digits
    // and trailing zero are kept as written.
    EXPECT_EQ(stream.decimals[holder.values[2].bits], "-12.50");
    EXPECT_EQ(holder.values[3].AsUInt64() >> 62, 2u);
    EXPECT_EQ(stream.Resolve(holder.values[4])->text, "Plimbo");
    const Object& numbers = *stream.Resolve(holder.values[5]);
    EXPECT_EQ(numbers.values[0].AsInt64(), -1);
    EXPECT_EQ(numbers.values[2].AsInt64(), 300);
    const Object& words = *stream.Resolve(holder.values[6]);
    EXPECT_EQ(stream.Resolve(words.values[1])->text, "Plimbo");
    const Object& things = *stream.Resolve(holder.values[7]);
    // itemCount counts array slots, not stored values: the null run is one value whose nullCount
    // is 299, so values must not be indexed by slot number.
    EXPECT_EQ(things.itemCount, 300u);
    EXPECT_EQ(things.values[0].AsInt64(), -5);
    EXPECT_EQ(things.values[1].nullCount, 299u);
    const Object& grid = *stream.Resolve(holder.values[8]);
    EXPECT_EQ(grid.itemCount, 6u);
    EXPECT_EQ(grid.lowerBounds, (std::vector<int32_t>{1, -1}));
    const Object& pair = *stream.Resolve(holder.values[9]);
    // The pair was written in the place of the member value rather than referred to by id, and it
    // is marked so, though it resolves like the others.
    EXPECT_TRUE(pair.inlineValue);
    EXPECT_DOUBLE_EQ(pair.values[0].AsDouble(), 3.141592653589793);
    EXPECT_EQ(pair.values[1].kind, Value::Kind::Null);
}

// A chain of 100000 objects, each written inline as the member value of the one before: the
// reader's explicit stack takes it without recursion.
TEST(NrbfRecordReader, DeepInlineNestingNeedsNoRecursion) {
    const MemberShape next{"next", MemberType::Class("Node", 2)};
    constexpr int kDepth = 100000;
    const Bytes bytes = MakeStream([&](RecordWriter& out) {
        out.Library(2, "Lib");
        out.ClassWithMembersAndTypes(1, "Node", std::span(&next, 1), 2);
        for (int i = 0; i < kDepth; ++i) {
            // Each node takes a fresh negative id, from -3 down, and reuses the member layout of
            // class 1. No value follows, so the next node becomes its member value.
            out.ClassWithId(-3 - i, 1);
        }
        // A single null ends the innermost node, and with it all the enclosing ones are complete.
        out.ObjectNull();
    });
    const DecodeResult result = RecordReader::Decode(bytes);
    ASSERT_TRUE(result.ok()) << result.error->Describe();
    // The chain plus the root; the library is not counted as an object.
    EXPECT_EQ(result.stream.objects.size(), static_cast<size_t>(kDepth) + 1);
}

TEST(NrbfRecordReader, CyclesOfReferencesAreWellFormed) {
    const MemberShape other{"other", MemberType::Class("Node", 2)};
    const Bytes bytes = MakeStream([&](RecordWriter& out) {
        out.Library(2, "Lib");
        out.ClassWithMembersAndTypes(1, "Node", std::span(&other, 1), 2);
        // Node 1 points ahead to 3, and node 3 points back to 1. Two steps from the root must
        // therefore lead to the same object, which the check compares by address.
        out.MemberReference(3);
        out.ClassWithId(3, 1);
        out.MemberReference(1);
    });
    const DecodeResult result = RecordReader::Decode(bytes);
    ASSERT_TRUE(result.ok()) << result.error->Describe();
    const Stream& stream = result.stream;
    EXPECT_EQ(stream.Resolve(stream.Resolve(stream.Root()->values[0])->values[0]), stream.Root());
}

struct HostileCase {
    const char* name;
    Bytes bytes;
    // The expected code matters as much as the failure: it shows which check stopped the stream.
    ErrorCode code;
};

Bytes Raw(std::initializer_list<uint8_t> bytes) {
    // Lets a case spell out bytes directly, for streams the writer is not used to make.
    return bytes;
}

std::vector<HostileCase> HostileCases() {
    const MemberShape object{"o", {BinaryType::Object, PrimitiveType::None, {}, 0}};
    const MemberShape text{"s", {BinaryType::String, PrimitiveType::None, {}, 0}};
    const MemberShape flag{"b", MemberType::Primitive(PrimitiveType::Boolean)};
    const MemberShape when{"t", MemberType::Primitive(PrimitiveType::DateTime)};
    // Both members are called "n", for the duplicate name case.
    const MemberShape twice[] = {kInt, kInt};
    Bytes trailing = MakeStream(SmallClass);
    trailing.push_back(0x00);
    Bytes truncated = MakeStream(SmallClass);
    // MessageEnd is a single byte, so dropping the last byte removes exactly that record.
    truncated.pop_back();
    Bytes badVersion = MakeStream(SmallClass);
    // Byte 9 is the low byte of the major version: one byte of record type and two four-byte ids
    // come before it.
    badVersion[9] = 2;
    // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte.
    Bytes badUtf8 = MakeStream([](RecordWriter& out) { out.BinaryObjectString(1, "\xC3\x28"); });
    return {
        {"empty input", {}, ErrorCode::EndOfInput},
        {"not a header", Raw({0x05, 1, 0, 0, 0}), ErrorCode::BadHeader},
        {"version 2.0", badVersion, ErrorCode::BadHeader},
        {"no MessageEnd", truncated, ErrorCode::EndOfInput},
        {"bytes after MessageEnd", trailing, ErrorCode::TrailingBytes},
        {"undefined record type", MakeStream([](RecordWriter& out) { out.Byte(0x13); }),
         ErrorCode::UndefinedRecord},
        {"method call", MakeStream([](RecordWriter& out) { out.Byte(0x15); }),
         ErrorCode::Unsupported},
        {"reference at top level", MakeStream([](RecordWriter& out) { out.MemberReference(1); }),
         ErrorCode::UnexpectedRecord},
        {"two billion Int32 claimed",
         MakeStream(
             [](RecordWriter& out) {
                 // The limit must be checked before the elements are read: otherwise the reader
                 // would make room for about 8 GB or report the end of input after one value.
                 out.ArraySinglePrimitive(1, INT32_MAX, PrimitiveType::Int32);
                 out.Int32(1);
             },
             false),
         ErrorCode::LimitExceeded},
        {"sixteen million nulls claimed, a few given",
         MakeStream(
             [](RecordWriter& out) {
                 // 16777216 slots are within the limit, so the claim itself is accepted and the
                 // stream fails only when the input stops after 1000 nulls.
                 out.ArraySingleObject(1, 1 << 24);
                 out.ObjectNullMultiple(1000);
             },
             false),
         ErrorCode::EndOfInput},
        {"65536 x 65536 array", MakeStream([](RecordWriter& out) {
             // The product is 2 to the power 32, which wraps to 0 in 32 bits; the count has to be
             // worked out so that this cannot pass as an empty array.
             const int32_t lengths[] = {65536, 65536};
             out.BinaryArray(1, BinaryArrayType::Rectangular, lengths, {},
                             MemberType::Primitive(PrimitiveType::Byte));
         }),
         ErrorCode::LimitExceeded},
        {"rank 33", MakeStream([](RecordWriter& out) {
             // Every length is 1, so the array has a single element and only the number of
             // dimensions is too high.
             const std::vector<int32_t> lengths(33, 1);
             out.BinaryArray(1, BinaryArrayType::Rectangular, lengths, {},
                             MemberType::Primitive(PrimitiveType::Byte));
         }),
         ErrorCode::LimitExceeded},
        {"null run past the array's end", MakeStream([](RecordWriter& out) {
             out.ArraySingleObject(1, 3);
             out.ObjectNullMultiple256(4);
         }),
         ErrorCode::BadLength},
        {"huge member count",
         MakeStream(
             [](RecordWriter& out) {
                 // Written field by field so that the member count can claim 2147483647 while no
                 // member name follows. The reader must run out of input rather than reserve space
                 // for the claim.
                 out.Byte(0x04);
                 out.Int32(1);
                 out.Text("Big");
                 out.Int32(INT32_MAX);
             },
             false),
         ErrorCode::EndOfInput},
        {"library never defined", MakeStream([&](RecordWriter& out) {
             out.ClassWithMembersAndTypes(1, "Node", std::span(&object, 1), 2);
         }),
         ErrorCode::BadReference},  // library 2 was never defined
        {"dangling reference", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.ClassWithMembersAndTypes(1, "Node", std::span(&object, 1), 2);
             // An Object member can refer to an object of any kind, so only the undefined id 42 is
             // wrong here.
             out.MemberReference(42);
         }),
         ErrorCode::BadReference},
        {"reference of the wrong kind", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.ClassWithMembersAndTypes(1, "Node", std::span(&text, 1), 2);
             // Object 1 exists, but it is the node itself, while the member is declared a string.
             out.MemberReference(1);
         }),
         ErrorCode::BadReference},
        {"duplicate object id", MakeStream([&](RecordWriter& out) {
             SmallClass(out);
             // SmallClass has already used id 1 for its node.
             out.BinaryObjectString(1, "again");
         }),
         ErrorCode::BadId},
        {"duplicate library id", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.Library(2, "Other");
             // Supplies the root object, so the repeated library id is the only thing wrong.
             out.BinaryObjectString(1, "x");
         }),
         ErrorCode::BadId},
        {"ClassWithId of unknown metadata",
         MakeStream([](RecordWriter& out) { out.ClassWithId(1, 9); }), ErrorCode::BadReference},
        {"root id names nothing",
         MakeStream([](RecordWriter& out) { out.BinaryObjectString(5, "x"); }),
         ErrorCode::BadReference},
        {"duplicate member name", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.ClassWithMembersAndTypes(1, "Node", twice, 2);
         }),
         ErrorCode::DuplicateMember},
        {"invalid UTF-8", badUtf8, ErrorCode::BadString},
        {"Boolean byte 2", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.ClassWithMembersAndTypes(1, "Node", std::span(&flag, 1), 2);
             // The raw byte stands where a Boolean is due, which may only be 0 or 1.
             out.Byte(2);
         }),
         ErrorCode::BadValue},
        {"DateTime kind 3", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.ClassWithMembersAndTypes(1, "Node", std::span(&when, 1), 2);
             // Kind 3 fills both top bits while the ticks are 0, so only the kind can be refused.
             out.DateTime(uint64_t{3} << 62);
         }),
         ErrorCode::BadValue},
        {"DateTime past year 9999", MakeStream([&](RecordWriter& out) {
             out.Library(2, "Lib");
             out.ClassWithMembersAndTypes(1, "Node", std::span(&when, 1), 2);
             // One tick over the maximum, with the kind bits clear, tests the upper edge of the
             // range.
             out.DateTime(kDateTimeMaxTicks + 1);
         }),
         ErrorCode::BadValue},
        {"undefined primitive type", MakeStream([](RecordWriter& out) {
             out.ArraySinglePrimitive(1, 1, static_cast<PrimitiveType>(4));
         }),
         ErrorCode::BadType},
        {"overlong string length",
         Raw({0x00, 1, 0, 0,    0, 0xFF, 0xFF, 0xFF, 0xFF, 1,    0,    0,    0,   0,
              0,    0, 0, 0x06, 1, 0,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF, 0x7F}),
         ErrorCode::BadLength},
    };
}

TEST(NrbfRecordReader, RejectsHostileStreams) {
    for (const HostileCase& c : HostileCases()) {
        const DecodeResult result = RecordReader::Decode(c.bytes);
        // An ASSERT, because the lines below dereference the error, which an accepted stream does
        // not have.
        ASSERT_FALSE(result.ok()) << c.name;
        EXPECT_EQ(result.error->code, c.code) << c.name << ": " << ErrorCodeName(result.error->code)
                                              << " " << result.error->Describe();
        // The offset may equal the size, which is where an error at the very end of the input
        // lies.
        EXPECT_LE(result.error->offset, c.bytes.size()) << c.name;
    }
}

TEST(NrbfRecordReader, ErrorsNameTheOffset) {
    Bytes bytes = MakeStream(SmallClass);
    // Removes MessageEnd and two of the four value bytes.
    bytes.resize(bytes.size() - 3);  // cuts into the Int32 value
    const DecodeResult result = RecordReader::Decode(bytes);
    ASSERT_FALSE(result.ok());
    // Two bytes of the Int32 are left, so size - 2 is where the value begins: the error names the
    // start of the item that could not be read, not the point where the bytes ran out.
    EXPECT_EQ(result.error->offset, bytes.size() - 2);
    EXPECT_EQ(result.error->Describe(),
              "offset " + std::to_string(bytes.size() - 2) + ": unexpected end of input in Int32");
}

}  // namespace
