// The state a `dump` line prints: one JSON object put together by contributors, each a named
// function that adds its own fields. A subsystem that wants its state in the dump adds one
// contributor (see SimDumpContributors.cpp); the dump itself never changes. Field names are
// stable: tests and tools read them.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class SimContext;

using DumpFields = nlohmann::ordered_json;
using SimDumpContributor = std::function<void(const SimContext& sim, DumpFields& fields)>;

class SimDump {
public:
    void Add(std::string name, SimDumpContributor contributor);
    // Every contributor's fields in one object, in the order the contributors were added. A
    // field that an earlier contributor already gave is logged and dropped.
    DumpFields Collect(const SimContext& sim) const;

    // The float as JSON shows it best: the shortest decimal that reads back as the same float
    // (0.1f prints as 0.1, not 0.10000000149011612).
    static double JsonFloat(float value);

private:
    struct Entry {
        std::string name;
        SimDumpContributor contributor;
    };
    std::vector<Entry> _contributors;
};

// The contributors the simulator starts with.
void AddSimDumpContributors(SimDump& dump);
