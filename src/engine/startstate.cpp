/*
 * Collects reset functions in one list per stage and runs them stage by stage on Restore. Changed
 * asks the entries that gave a check and returns the names of those that report a difference.
 */
#include "engine/startstate.h"

#include <array>

namespace {
constexpr size_t kStages = 3;

struct Entry {
    std::function<void()> reset;
    std::function<bool()> changed;
    std::string name;
};

// Registrations run during static initialisation, in any order of files: built on first use.
std::array<std::vector<Entry>, kStages>& Entries() {
    static std::array<std::vector<Entry>, kStages> entries;
    return entries;
}
}  // namespace

bool StartState::Register(Stage stage, std::function<void()> reset, std::function<bool()> changed,
                          std::string name) {
    // The stage's number is the index, so kStages has to match the values of Stage.
    Entries()[static_cast<size_t>(stage)].push_back(
        {std::move(reset), std::move(changed), std::move(name)});
    return true;
}

void StartState::Restore() {
    // Within a stage the order is that of registration, which varies between files, so resets of
    // one stage must not rely on each other.
    for (const auto& stage : Entries()) {
        for (const Entry& entry : stage) {
            entry.reset();
        }
    }
}

std::vector<std::string> StartState::Changed() {
    std::vector<std::string> names;
    for (const auto& stage : Entries()) {
        for (const Entry& entry : stage) {
            if (entry.changed && entry.changed()) {
                names.push_back(entry.name);
            }
        }
    }
    return names;
}
