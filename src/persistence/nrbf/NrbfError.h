// A decoding error: what went wrong and the byte offset where it was found. The reader returns
// errors as values; it never throws and never crashes on hostile input.
#pragma once

#include <cstddef>
#include <string>

namespace nrbf {

enum class ErrorCode {
    EndOfInput,        // the input stops before MessageEnd or inside a record
    BadHeader,         // not a serialization header, or a version other than 1.0
    UndefinedRecord,   // a record type byte the format does not define
    UnexpectedRecord,  // a defined record type where the format does not allow it
    Unsupported,       // method call and return records
    BadType,           // an undefined or misplaced binary or primitive type
    BadLength,         // a negative or inconsistent count or length
    LimitExceeded,     // an array longer or of a higher rank than this reader accepts
    BadId,             // a zero, negative-where-positive or duplicate id
    BadReference,      // a reference to no object, or to an object of the wrong kind
    DuplicateMember,   // two members of one class with the same name
    BadString,         // text that is not valid UTF-8
    BadValue,          // a Boolean, Char, Decimal or DateTime outside its range
    TrailingBytes,     // bytes after MessageEnd
};

struct Error {
    ErrorCode code = ErrorCode::EndOfInput;
    size_t offset = 0;
    std::string message;

    // "offset 17: unexpected end of input"
    std::string Describe() const { return "offset " + std::to_string(offset) + ": " + message; }
};

const char* ErrorCodeName(ErrorCode code);

}  // namespace nrbf
