// The declared shape of a class: its name and its members' names and types, in order. The
// writer lays class records out from shapes; a reader can hold decoded metadata against them.
#pragma once

#include <string>
#include <vector>

#include "persistence/nrbf/NrbfTypes.h"

namespace nrbf {

struct MemberShape {
    std::string name;
    MemberType type;
};

struct ClassShape {
    std::string name;
    bool system = false;  // in the system library: written without a library id
    std::vector<MemberShape> members;
};

}  // namespace nrbf
