/*
 * Turns JSON text into a tree of values in one pass and answers questions about that tree. Parse
 * hands the text to a Reader whose methods share one cursor: each consumes its own piece and
 * leaves the cursor just behind it, and a malformed piece fails the whole parse, so no partial
 * tree gets out. Numbers stay text until Integer or Unsigned converts them, so nothing is rounded
 * on the way. Quote goes the other direction and writes a literal that the Reader takes back.
 */
#include "platform/sdl/ServiceJson.h"

#include <charconv>
#include <cstdio>

// Recursive descent: Value looks at one byte and picks the method for it, and Object and Array
// call Value again for what they hold. _at never passes _text.size(), and the bounds checks rely
// on that. The text is only viewed, so it must outlive the reader.
class ServiceJson::Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    bool Document(ServiceJson& out) {
        SkipSpace();
        if (!Value(out, 0)) {
            return false;
        }
        // Anything but whitespace left over fails the parse: "1 2" and "01" both stop with a byte
        // unread.
        SkipSpace();
        return _at == _text.size();
    }

private:
    bool Value(ServiceJson& out, size_t depth) {
        // The outermost value has depth 0, so 17 nested arrays pass and 18 fail. This bounds the
        // recursion, and with it the stack that an input can use.
        if (depth > kMaxDepth || _at >= _text.size()) {
            return false;
        }
        switch (_text[_at]) {
            case '{':
                return Object(out, depth);
            case '[':
                return Array(out, depth);
            case '"':
                out._kind = Kind::String;
                return String(out._text);
            case 't':
                out._kind = Kind::Bool;
                out._bool = true;
                return Word("true");
            case 'f':
                out._kind = Kind::Bool;
                return Word("false");
            case 'n':
                // A new ServiceJson is already Null, so only the word needs checking.
                return Word("null");
            default:
                out._kind = Kind::Number;
                return NumberText(out._text);
        }
    }

    bool Object(ServiceJson& out, size_t depth) {
        out._kind = Kind::Object;
        ++_at;
        SkipSpace();
        if (Take('}')) {
            return true;
        }
        while (true) {
            SkipSpace();
            std::string name;
            // A name is required on each round, so the trailing comma in {"a":1,} ends in a
            // refusal here.
            if (_at >= _text.size() || _text[_at] != '"' || !String(name)) {
                return false;
            }
            SkipSpace();
            if (!Take(':')) {
                return false;
            }
            SkipSpace();
            ServiceJson value;
            if (!Value(value, depth + 1)) {
                return false;
            }
            // Name and value go in together, once the value has been read, so _names[i] belongs to
            // _items[i]; Find relies on it.
            out._names.push_back(std::move(name));
            out._items.push_back(std::move(value));
            SkipSpace();
            if (Take('}')) {
                return true;
            }
            if (!Take(',')) {
                return false;
            }
        }
    }

    bool Array(ServiceJson& out, size_t depth) {
        out._kind = Kind::Array;
        ++_at;
        SkipSpace();
        if (Take(']')) {
            return true;
        }
        while (true) {
            SkipSpace();
            ServiceJson value;
            // A value must follow a comma: in [1,] the ']' falls through to NumberText, which
            // fails.
            if (!Value(value, depth + 1)) {
                return false;
            }
            out._items.push_back(std::move(value));
            SkipSpace();
            if (Take(']')) {
                return true;
            }
            if (!Take(',')) {
                return false;
            }
        }
    }

    // Appends the decoded bytes to `out` and stops behind the closing quote; text that ends sooner
    // fails. The caller has already seen the opening quote.
    bool String(std::string& out) {
        ++_at;  // the opening quote
        while (_at < _text.size()) {
            const char c = _text[_at++];
            if (c == '"') {
                return true;
            }
            // The cast matters where char is signed: without it, bytes of 0x80 and up would be
            // negative and refused along with the control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                return false;
            }
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (_at >= _text.size()) {
                return false;
            }
            const char e = _text[_at++];
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u': {
                    uint32_t code = 0;
                    if (!Hex4(code)) {
                        return false;
                    }
                    if (code >= 0xD800 && code < 0xDC00) {  // a pair's high half
                        uint32_t low = 0;
                        if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 ||
                            low >= 0xE000) {
                            return false;
                        }
                        // D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xDC00 && code < 0xE000) {
                        return false;
                    }
                    Utf8(code, out);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    // Shifts four hex digits into `code`, which must come in as 0: "00e9" gives 0xE9.
    bool Hex4(uint32_t& code) {
        if (_text.size() - _at < 4) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            const char h = _text[_at++];
            code <<= 4;
            if (h >= '0' && h <= '9') {
                code |= static_cast<uint32_t>(h - '0');
            } else if (h >= 'a' && h <= 'f') {
                code |= static_cast<uint32_t>(h - 'a' + 10);
            } else if (h >= 'A' && h <= 'F') {
                code |= static_cast<uint32_t>(h - 'A' + 10);
            } else {
                return false;
            }
        }
        return true;
    }

    // Writes one to four bytes, with six bits in each byte after the first: 0xE9 becomes C3 A9 and
    // 0x20AC becomes E2 82 AC. Surrogate halves do not get here, because String has joined or
    // refused them.
    static void Utf8(uint32_t code, std::string& out) {
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
    bool NumberText(std::string& out) {
        const size_t start = _at;
        Take('-');
        // A leading zero stands alone: "01" stops after the 0, and the caller then finds a 1 where
        // a comma, a bracket or the end must be.
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) {
            return false;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) {
                Take('-');
            }
            if (!Digits()) {
                return false;
            }
        }
        out.assign(_text.substr(start, _at - start));
        return true;
    }

    bool Digits() {
        const size_t start = _at;
        while (_at < _text.size() && _text[_at] >= '0' && _text[_at] <= '9') {
            ++_at;
        }
        return _at > start;
    }

    // Near the end substr gives fewer bytes than `word` has, so a cut-off "tru" simply compares
    // unequal. The cursor moves only on a match.
    bool Word(std::string_view word) {
        if (_text.substr(_at, word.size()) != word) {
            return false;
        }
        _at += word.size();
        return true;
    }

    bool Take(char c) {
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    void SkipSpace() {
        while (_at < _text.size() && (_text[_at] == ' ' || _text[_at] == '\t' ||
                                      _text[_at] == '\n' || _text[_at] == '\r')) {
            ++_at;
        }
    }

    std::string_view _text;
    size_t _at = 0;
};

std::optional<ServiceJson> ServiceJson::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) {
        return std::nullopt;
    }
    ServiceJson value;
    Reader reader(text);
    if (!reader.Document(value)) {
        return std::nullopt;
    }
    return value;
}

std::string ServiceJson::Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

const ServiceJson* ServiceJson::Find(const std::string& name) const {
    if (_kind != Kind::Object) {
        return nullptr;
    }
    // The last of repeated names wins, as most readers do.
    for (size_t i = _names.size(); i-- > 0;) {
        if (_names[i] == name) {
            // The pointer leads into this object's own _items, so it lasts only while this object
            // lives and is not changed.
            return &_items[i];
        }
    }
    return nullptr;
}

std::optional<std::string> ServiceJson::Text() const {
    if (_kind == Kind::String || _kind == Kind::Number) {
        return _text;
    }
    return std::nullopt;
}

std::optional<int64_t> ServiceJson::Integer() const {
    if (_kind != Kind::Number) {
        return std::nullopt;
    }
    int64_t value = 0;
    // from_chars stops at the first character it cannot use, so the end is checked too: "1.5" and
    // "1e3" stop after the 1. 9223372036854775808 is out of range and sets the error.
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc() || end != _text.data() + _text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<uint64_t> ServiceJson::Unsigned() const {
    if (_kind != Kind::Number) {
        return std::nullopt;
    }
    uint64_t value = 0;
    // For an unsigned type from_chars takes no minus sign, so "-1" gives none, while
    // 18446744073709551615 still fits.
    const auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
    if (error != std::errc() || end != _text.data() + _text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ServiceJson::TextOf(const std::string& name) const {
    const ServiceJson* member = Find(name);
    return member != nullptr ? member->Text() : std::nullopt;
}
