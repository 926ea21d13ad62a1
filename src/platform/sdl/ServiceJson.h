// The little JSON the game services exchange with the server. Answers are hostile input: the
// reader takes only well-formed text, bounded in size and depth, and keeps a number's text so
// that a 64-bit value (a seed) comes through whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ServiceJson {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    static constexpr size_t kMaxDepth = 16;
    static constexpr size_t kMaxBytes = 1u << 20;

    // None for anything that is not exactly one JSON value (whitespace around it allowed).
    static std::optional<ServiceJson> Parse(std::string_view text);
    // `text` as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);

    Kind kind() const { return _kind; }
    // The member `name` of an object; nullptr when absent or not an object.
    const ServiceJson* Find(const std::string& name) const;
    const std::vector<ServiceJson>& items() const { return _items; }
    // A string's value or a number's text; nullopt for the other kinds.
    std::optional<std::string> Text() const;
    // A whole number in range; nullopt otherwise (fractions, exponents, strings).
    std::optional<int64_t> Integer() const;
    std::optional<uint64_t> Unsigned() const;
    // Member `name` as text (a string, or a number's text), or nullopt.
    std::optional<std::string> TextOf(const std::string& name) const;

private:
    class Reader;
    Kind _kind = Kind::Null;
    bool _bool = false;
    std::string _text;                // a string's value, a number's literal
    std::vector<ServiceJson> _items;  // an array's items, an object's values
    std::vector<std::string> _names;  // an object's names, beside its values
};
