/*
 * Turns ids and values into pointers to entries of the stream's own vectors, or null when nothing
 * matches. The pointers hold only until the vector behind them grows.
 */
#include "persistence/nrbf/NrbfStream.h"

namespace nrbf {

const Object* Stream::FindById(int32_t id) const {
    const auto found = objectById.find(id);
    return found == objectById.end() ? nullptr : &objects[found->second];
}

const Object* Stream::Resolve(const Value& value) const {
    switch (value.kind) {
        case Value::Kind::Reference:
            return FindById(value.ReferenceId());
        case Value::Kind::Object:
            // An index past the end gives null, just as an unknown id does.
            return value.bits < objects.size() ? &objects[value.bits] : nullptr;
        case Value::Kind::Null:
        case Value::Kind::Primitive:
            break;
    }
    return nullptr;
}

const Library* Stream::FindLibrary(int32_t id) const {
    const auto found = libraryById.find(id);
    return found == libraryById.end() ? nullptr : &libraries[found->second];
}

}  // namespace nrbf
