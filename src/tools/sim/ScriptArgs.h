// The words after a script line's command, read as that command's arguments. Each reader
// throws ScriptError naming the word when it does not fit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ScriptArgs {
public:
    explicit ScriptArgs(std::vector<std::string> words) : _words(std::move(words)) {}

    size_t size() const { return _words.size(); }
    const std::string& Word(size_t index) const { return _words.at(index); }
    // A whole number from 0 to SimLimits::kMaxCount.
    int64_t Count(size_t index) const;
    // A number of seconds from 0 to SimLimits::kMaxSeconds.
    double Seconds(size_t index) const;
    // A finite number (a screen coordinate in pixels).
    float Coordinate(size_t index) const;
    // 0 or 1.
    bool Flag(size_t index) const;

private:
    std::vector<std::string> _words;
};
