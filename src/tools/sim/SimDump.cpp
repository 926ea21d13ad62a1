/*
 * Merges the fields of the registered contributors into one JSON object, giving each contributor
 * an empty object of its own so that it can neither see nor overwrite earlier fields.
 */
#include "tools/sim/SimDump.h"
#include "engine/floattext.h"

#include <charconv>
#include <cmath>
#include <map>
#include <type_traits>

#include "engine/log.h"

void SimDump::Add(std::string name, SimDumpContributor contributor) {
    _contributors.push_back({std::move(name), std::move(contributor)});
}

DumpFields SimDump::Collect(const SimContext& sim) const {
    DumpFields all = DumpFields::object();
    std::map<std::string, const std::string*> givenBy;
    for (const Entry& entry : _contributors) {
        DumpFields own = DumpFields::object();
        entry.contributor(sim, own);
        for (auto& [key, value] : own.items()) {
            // The first giver of a key keeps it. The map points at names stored in _contributors,
            // so that list must not change during the loop.
            const auto [it, fresh] = givenBy.emplace(key, &entry.name);
            if (!fresh) {
                Log::Error("Dump field \"" + key + "\" of \"" + entry.name +
                           "\" is already given by \"" + *it->second + "\"; dropped");
                continue;
            }
            all[key] = std::move(value);
        }
    }
    return all;
}

double SimDump::JsonFloat(float value) {
    if (!std::isfinite(value)) {
        // JSON has no NaN or infinity; nlohmann prints such a number as null.
        return static_cast<double>(value);
    }
    // The double nearest to the float's shortest text, so that JSON shows that text.
    double shortest = 0.0;
    FloatText::Parse(FloatText::Text(value), shortest);
    return shortest;
}
