// The reader's leaves: primitive values, type infos and length-prefixed text.
#include <utility>

#include "persistence/nrbf/RecordReader.h"
#include "persistence/nrbf/Utf8.h"

namespace nrbf {

namespace {
// The largest magnitude a Decimal holds, as digits.
constexpr std::string_view kDecimalMax = "79228162514264337593543950335";

// "-"? digits ("." digits)? with the integral part within the Decimal range.
bool IsDecimalText(std::string_view text) {
    // One minus sign at most is dropped, as the range is the same on both sides of zero. A lone
    // "-" leaves no digits and is refused below.
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    // Without a point, find gives npos and substr(0, npos) takes the whole text as the integral
    // part.
    const size_t point = text.find('.');
    std::string_view integral = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (const char c : part) {
            if (c < '0' || c > '9') {
                return false;
            }
        }
        // An empty part is refused, so ".5" and "1." both fail.
        return !part.empty();
    };
    if (!allDigits(integral) || (point != std::string_view::npos && !allDigits(fraction))) {
        return false;
    }
    // Leading zeros would spoil the comparison by length. The last digit stays, so "000" becomes
    // "0".
    while (integral.size() > 1 && integral.front() == '0') {
        integral.remove_prefix(1);
    }
    // For digit strings of equal length, text order is numeric order. The limit has 29 digits: any
    // 28-digit number passes on length alone, while an 8 followed by 28 zeros fails on its first
    // digit.
    return integral.size() < kDecimalMax.size() ||
           (integral.size() == kDecimalMax.size() && integral <= kDecimalMax);
}

bool IsSigned(PrimitiveType type) {
    return type == PrimitiveType::SByte || type == PrimitiveType::Int16 ||
           type == PrimitiveType::Int32 || type == PrimitiveType::Int64 ||
           type == PrimitiveType::TimeSpan;
}

// Widens a two's complement value of the given width to 64 bits. With 8 bits, 0xFF becomes 0x7F
// after the xor, and subtracting 0x80 wraps to all ones, which is -1; 0x05 becomes 0x85 and then 5
// again. At 64 bits the value comes back unchanged.
uint64_t SignExtend(uint64_t raw, int bits) {
    const uint64_t sign = uint64_t{1} << (bits - 1);
    return (raw ^ sign) - sign;
}
}  // namespace

// Char, Decimal and DateTime have their own encoding or range and go to their own readers. The
// rest share one path: a fixed number of bytes gathered into value.bits.
bool RecordReader::ReadPrimitive(PrimitiveType type, Value& value) {
    value = Value::Primitive(type, 0);
    switch (type) {
        case PrimitiveType::Char:
            return ReadChar(value);
        case PrimitiveType::Decimal:
            return ReadDecimal(value);
        case PrimitiveType::DateTime:
            return ReadDateTime(value);
        default:
            break;
    }
    const size_t at = _in.offset();
    const char* what = PrimitiveTypeName(type);
    const int size = FixedPrimitiveSize(type);
    std::string_view raw;
    // A size of 0 marks a type with no fixed-width value, refused before any byte is consumed.
    if (size == 0) {
        return Fail(ErrorCode::BadType, at, std::string("no value of primitive type ") + what);
    }
    if (!Need(_in.Bytes(static_cast<size_t>(size), raw), what)) {
        return false;
    }
    // The lowest byte comes first in the stream, so the loop starts from the last: bytes 34 12
    // give 0x12, then 0x1234.
    for (int i = size - 1; i >= 0; --i) {
        value.bits = (value.bits << 8) | static_cast<uint8_t>(raw[static_cast<size_t>(i)]);
    }
    if (IsSigned(type)) {
        value.bits = SignExtend(value.bits, 8 * size);
    }
    if (type == PrimitiveType::Boolean && value.bits > 1) {
        return Fail(ErrorCode::BadValue, at, "Boolean byte " + std::to_string(value.bits));
    }
    return true;
}

bool RecordReader::ReadPrimitiveType(PrimitiveType& type, const char* what) {
    const size_t at = _in.offset();
    uint8_t byte = 0;
    if (!Need(_in.U8(byte), what)) {
        return false;
    }
    // The raw byte is checked before the cast, so the caller's type changes only when the byte
    // names a type that can have values.
    if (!IsValuePrimitive(byte)) {
        return Fail(ErrorCode::BadType, at,
                    "primitive type " + std::to_string(byte) + " in " + what);
    }
    type = static_cast<PrimitiveType>(byte);
    return true;
}

// Reads what follows a binary type byte, so type.binary must already be set: it alone decides
// which fields come next. RecordWriter::AdditionalInfo writes the same fields in the same order,
// and the two must change together.
bool RecordReader::ReadAdditionalInfo(MemberType& type) {
    std::string_view name;
    switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return ReadPrimitiveType(type.primitive, "a member or item type");
        case BinaryType::SystemClass:
            if (!ReadText(name, "a system class name")) {
                return false;
            }
            type.className = name;
            return true;
        case BinaryType::Class:
            if (!ReadText(name, "a class name")) {
                return false;
            }
            type.className = name;
            return ReadLibraryId(type.libraryId, "a class type's library id");
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
    }
    return true;
}

// A LengthPrefixedString: 1 to 5 bytes of 7-bit length groups, then that many bytes of UTF-8.
bool RecordReader::ReadText(std::string_view& text, const char* what) {
    const size_t at = _in.offset();
    uint32_t length = 0;
    for (int group = 0;; ++group) {
        uint8_t byte = 0;
        if (!Need(_in.U8(byte), what)) {
            return false;
        }
        // The fifth group is shifted by 28, so only three more bits fit in a length below 2^31.
        // The test also refuses a fifth byte with its continuation bit set, which is what ends the
        // loop.
        if (group == 4 && byte > 0x07) {
            return Fail(ErrorCode::BadLength, at, std::string("overlong length of ") + what);
        }
        // Groups come lowest first: bytes C8 01 give 0x48, then add 1 << 7, for a length of 200.
        length |= static_cast<uint32_t>(byte & 0x7F) << (7 * group);
        if ((byte & 0x80) == 0) {
            break;
        }
    }
    if (!Need(_in.Bytes(length, text), what)) {
        return false;
    }
    if (!Utf8::IsValid(text)) {
        return Fail(ErrorCode::BadString, at, std::string(what) + " is not valid UTF-8");
    }
    return true;
}

// A Char is one UTF-16 unit written as UTF-8: a sequence of one to three bytes.
bool RecordReader::ReadChar(Value& value) {
    const size_t at = _in.offset();
    uint8_t lead = 0;
    // The lead byte is only peeked at, because the Bytes call below takes the whole sequence, lead
    // included.
    if (!Need(_in.Peek(lead), "Char")) {
        return false;
    }
    const size_t length = Utf8::SequenceLength(lead);
    std::string_view sequence;
    // A four-byte sequence encodes a code point above U+FFFF, which takes two UTF-16 units and so
    // cannot be one Char.
    if (length == 0 || length == 4) {
        return Fail(ErrorCode::BadValue, at, "Char is not one UTF-8 encoded UTF-16 unit");
    }
    if (!Need(_in.Bytes(length, sequence), "Char")) {
        return false;
    }
    uint32_t codePoint = 0;
    if (!Utf8::DecodeOne(sequence, codePoint)) {
        return Fail(ErrorCode::BadValue, at, "Char is not valid UTF-8");
    }
    value.bits = codePoint;
    return true;
}

bool RecordReader::ReadDecimal(Value& value) {
    const size_t at = _in.offset();
    std::string_view text;
    if (!ReadText(text, "Decimal")) {
        return false;
    }
    if (!IsDecimalText(text)) {
        return Fail(ErrorCode::BadValue, at, "Decimal text \"" + std::string(text) + "\"");
    }
    // A Decimal's bits are the index of its text in the stream's decimals, so the size is taken
    // before the text is appended.
    value.bits = _stream.decimals.size();
    _stream.decimals.emplace_back(text);
    return true;
}

bool RecordReader::ReadDateTime(Value& value) {
    const size_t at = _in.offset();
    if (!Need(_in.U64(value.bits), "DateTime")) {
        return false;
    }
    const uint64_t ticks = value.bits & kDateTimeTicksMask;
    // The kind sits in the top two bits, apart from the ticks, and each is checked against its own
    // limit.
    const uint64_t kind = value.bits >> 62;
    if (ticks > kDateTimeMaxTicks || kind > kDateTimeKindLocal) {
        return Fail(ErrorCode::BadValue, at,
                    "DateTime ticks " + std::to_string(ticks) + " kind " + std::to_string(kind));
    }
    return true;
}

// Wraps a cursor read so that a failed one becomes an EndOfInput error at the cursor's current
// offset. On success no message is built.
bool RecordReader::Need(bool ok, const char* what) {
    return ok || Fail(ErrorCode::EndOfInput, _in.offset(),
                      std::string("unexpected end of input in ") + what);
}

// Returns false so that callers can write "return Fail(...)". There is a single error slot and a
// later call overwrites it, so callers must stop at the first false.
bool RecordReader::Fail(ErrorCode code, size_t offset, std::string message) {
    _error = Error{code, offset, std::move(message)};
    return false;
}

}  // namespace nrbf
