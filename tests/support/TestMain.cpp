// Every unit test program runs with the desktop's font finder installed, as the game does:
// tests that lay out or draw text see the system's fonts. After every test, each static that
// knows its start must be back at it: a test that changes one and does not restore it
// (StartState::Restore in its fixture) fails, and the statics are put back for the next test.
#include <gtest/gtest.h>

#include "engine/startstate.h"
#include "platform/font.h"
#include "platform/sdl/fonts/FontconfigFinder.h"

namespace {
class StartStateCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& /*test*/) override {
        const std::vector<std::string> changed = StartState::Changed();
        if (changed.empty()) {
            return;
        }
        std::string names;
        for (const std::string& name : changed) {
            names += "\n  " + name;
        }
        ADD_FAILURE() << "the test left statics changed; restore them with StartState::Restore:"
                      << names;
        StartState::Restore();
    }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    FontconfigFinder fonts;
    Fonts::Install(&fonts);
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartStateCheck);
    const int result = RUN_ALL_TESTS();
    Fonts::Install(nullptr);
    return result;
}
