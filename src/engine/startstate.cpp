#include "engine/startstate.h"

#include <array>
#include <vector>

namespace {
constexpr size_t kStages = 3;

// Registrations run during static initialisation, in any order of files: built on first use.
std::array<std::vector<std::function<void()>>, kStages>& Resets() {
    static std::array<std::vector<std::function<void()>>, kStages> resets;
    return resets;
}
}  // namespace

bool StartState::Register(Stage stage, std::function<void()> reset) {
    Resets()[static_cast<size_t>(stage)].push_back(std::move(reset));
    return true;
}

void StartState::Restore() {
    for (const auto& stage : Resets()) {
        for (const auto& reset : stage) {
            reset();
        }
    }
}
