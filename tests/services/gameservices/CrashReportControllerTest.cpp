// The dependency check's answer is kept; anything but "available" is logged as an error.
#include <gtest/gtest.h>

#include <string>

#include "look/LogCapture.h"
#include "services/CrashReportController.h"

namespace {
// Answers inside the call itself, so the status is already stored when
// CrashReportController::Initialize returns and the test needs no waiting.
class AnsweringSdk : public CrashReportBackend {
public:
    explicit AnsweringSdk(DependencyStatus answer) : _answer(answer) {}
    void CheckAndFixDependenciesAsync(StatusCallback callback) override { callback(_answer); }

private:
    DependencyStatus _answer;
};

struct CrashReportCase {
    DependencyStatus answer;
    // How many log entries the answer must cause: none when available, otherwise one.
    size_t errors;
};

class CrashReportControllerTest : public ::testing::TestWithParam<CrashReportCase> {
protected:
    // The sdk was a local of the test body and is gone by now, so the installed pointer must be
    // dropped. The status is static and goes back to the value that the test without an SDK
    // expects to find.
    void TearDown() override {
        CrashReport::Install(nullptr);
        CrashReportController::dependencyStatus = DependencyStatus::UnavailableOther;
    }
};

TEST_P(CrashReportControllerTest, KeepsTheAnswerAndLogsAFailure) {
    AnsweringSdk sdk(GetParam().answer);
    CrashReport::Install(&sdk);
    LogCapture log;
    CrashReportController::Initialize();
    EXPECT_EQ(CrashReportController::dependencyStatus, GetParam().answer);
    // An assertion rather than an expectation, since the lines below index the first entry.
    ASSERT_EQ(log.entries.size(), GetParam().errors);
    if (GetParam().errors > 0) {
        EXPECT_EQ(log.entries[0].first, LogLevel::Error);
        // Fits the single failing case; a case with another status needs its own name here.
        EXPECT_NE(log.entries[0].second.find("UnavailableMissing"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CrashReportControllerTest,
                         ::testing::Values(CrashReportCase{DependencyStatus::Available, 0},
                                           CrashReportCase{DependencyStatus::UnavailableMissing,
                                                           1}),
                         [](const ::testing::TestParamInfo<CrashReportCase>& param) {
                             return std::string(CrashReport::StatusName(param.param.answer));
                         });

// With no backend there is no answer, so the status keeps its starting value.
TEST(CrashReportStartTest, WithoutAnSdkTheStatusStaysUnknown) {
    CrashReport::Install(nullptr);
    CrashReportController::Initialize();
    EXPECT_EQ(CrashReportController::dependencyStatus, DependencyStatus::UnavailableOther);
}
}  // namespace
