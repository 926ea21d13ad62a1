/*
 * Maps each decoding error code to a fixed string spelled like its enumerator. The returned
 * literals live for the whole program, so no caller has to free them.
 */
#include "persistence/nrbf/NrbfError.h"

namespace nrbf {

const char* ErrorCodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::EndOfInput:
            return "EndOfInput";
        case ErrorCode::BadHeader:
            return "BadHeader";
        case ErrorCode::UndefinedRecord:
            return "UndefinedRecord";
        case ErrorCode::UnexpectedRecord:
            return "UnexpectedRecord";
        case ErrorCode::Unsupported:
            return "Unsupported";
        case ErrorCode::BadType:
            return "BadType";
        case ErrorCode::BadLength:
            return "BadLength";
        case ErrorCode::LimitExceeded:
            return "LimitExceeded";
        case ErrorCode::BadId:
            return "BadId";
        case ErrorCode::BadReference:
            return "BadReference";
        case ErrorCode::DuplicateMember:
            return "DuplicateMember";
        case ErrorCode::BadString:
            return "BadString";
        case ErrorCode::BadValue:
            return "BadValue";
        case ErrorCode::TrailingBytes:
            return "TrailingBytes";
    }
    // Reached only by a value cast from outside the enumerators. With no default case above, a
    // compiler can warn when a new code lacks its case.
    return "Unknown";
}

}  // namespace nrbf
