// What a script line's command throws when its arguments are malformed or it cannot be carried
// out; the script reports it with the line's number.
#pragma once

#include <stdexcept>

class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
