// Static state put back to its start with one call: kept values return to what they held at
// their definition, and resets run stage by stage whatever the order they were registered in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/startstate.h"

namespace {
int g_counter = 7;
std::string g_name = "start";
std::vector<std::string> g_order;

[[maybe_unused]] const bool g_counterKept = StartState::Keep(g_counter);
[[maybe_unused]] const bool g_nameKept = StartState::Keep(g_name);
// Registered last stage first: the order of files must not matter.
[[maybe_unused]] const bool g_valuesRegistered =
    StartState::Register(StartState::Stage::Values, [] { g_order.push_back("values"); });
[[maybe_unused]] const bool g_objectsRegistered =
    StartState::Register(StartState::Stage::Objects, [] { g_order.push_back("objects"); });
[[maybe_unused]] const bool g_workRegistered =
    StartState::Register(StartState::Stage::Work, [] { g_order.push_back("work"); });

TEST(StartState, KeptValuesReturnToTheirStart) {
    g_counter = 42;
    g_name = "changed";
    StartState::Restore();
    EXPECT_EQ(g_counter, 7);
    EXPECT_EQ(g_name, "start");
}

TEST(StartState, WorkGoesFirstThenObjectsThenValues) {
    g_order.clear();
    StartState::Restore();
    EXPECT_EQ(g_order, (std::vector<std::string>{"work", "objects", "values"}));
}

// A kept value that left its start is named by where it was kept, until it is restored.
TEST(StartState, ChangedNamesAKeptValueUntilItIsRestored) {
    EXPECT_TRUE(StartState::Changed().empty());
    g_counter = 8;
    const std::vector<std::string> changed = StartState::Changed();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_NE(changed[0].find("StartStateTest.cpp:15"), std::string::npos) << changed[0];
    StartState::Restore();
    EXPECT_TRUE(StartState::Changed().empty());
}
}  // namespace
