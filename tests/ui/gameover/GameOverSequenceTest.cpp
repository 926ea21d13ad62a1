// The game-over sequence frame by frame: when each phase starts and ends, the fades' curve and
// targets, paused play, which button is offered for each sign-in state and platform, the hit
// areas' timing, and what the buttons hand on.
#include <string>
#include <vector>

#include "GameOverFixture.h"

namespace {

// Steps of 1/64 s after Direct (the first step is 1). The title fades on steps 1-33, the
// 0.2 s wait takes 13 steps (34-46), the final score fades on 46-78; with a record the line
// fades on 78-110 and its wait is 111-123. The end report's wait takes 13 more steps, the
// offer fades from the step that ends it, then home and restart, and the task ends on the step
// after their fade.
struct Timeline {
    int finalScore, newRecord, endReport, offer, homeAndRestart, done;
};
constexpr Timeline kNoRecord{46, 0, 78, 91, 123, 156};
constexpr Timeline kRecord{46, 78, 123, 136, 168, 201};

// The first step at which each piece was shown (0: never).
struct Seen {
    int title = 0, finalScore = 0, newRecord = 0, share = 0, post = 0, home = 0, restart = 0;
    int done = 0;
};

void Note(int& first, bool now, int step) {
    if (first == 0 && now) {
        first = step;
    }
}

class GameOverSequenceTest : public GameOverTest {
protected:
    Seen Watch() {
        Seen seen;
        while (screen->_OnDirect() && steps < 1000) {
            const int step = Step();
            Note(seen.title, Shown(screen->_label_Title), step);
            Note(seen.finalScore, Shown(screen->_label_FinalScore), step);
            Note(seen.newRecord, Shown(screen->_label_IsNewRecord), step);
            Note(seen.share, Shown(screen->_button_ShareScore), step);
            Note(seen.post, Shown(screen->_button_Leaderboard), step);
            Note(seen.home, Shown(screen->_button_BackToHome), step);
            Note(seen.restart, Shown(screen->_button_Restart), step);
        }
        seen.done = steps;
        return seen;
    }
};

TEST_F(GameOverSequenceTest, InitializeColorsTheWidgetsAndTakesOverTheButtons) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    EXPECT_EQ(screen->_label_Title->text, "GAME OVER");
    EXPECT_EQ(screen->_label_IsNewRecord->text, "New Record!");
    EXPECT_EQ(screen->_label_ShareScore->text, "Share Score");
    EXPECT_EQ(screen->_label_Leaderboard->text, "Post to Leaderboard");
    EXPECT_EQ(screen->_label_IsNewRecord->color, ColorSet::_Color_TextStrongGreen());
    EXPECT_EQ(screen->_texture_Restart->color, ColorSet::_Color_TextOrange());
    EXPECT_EQ(screen->_texture_Icon_Home->color, ColorSet::_Color_TextWhite());
    EXPECT_EQ(screen->_texture_Screen->color, ColorSet::_Color_TextBlack());
    EXPECT_EQ(screen->_texture_Screen->alpha, 0.0f);
    EXPECT_FALSE(Shown(screen->_label_BackToHome));
    EXPECT_FALSE(Shown(screen->_label_Restart));
    for (UIButton* button : {screen->_button_ShareScore, screen->_button_Leaderboard,
                             screen->_button_BackToHome, screen->_button_Restart}) {
        EXPECT_EQ(button->onClick.size(), 1u) << button->gameObject().name;
    }
    EXPECT_FALSE(screen->_OnDirect());
}

TEST_F(GameOverSequenceTest, FinalScoreLineShowsTwoDecimals) {
    struct Case {
        SystemLanguage language;
        float score;
        const char* line;
    };
    const Case cases[] = {
        {SystemLanguage::English, 12.0f, "Final Score : 12.00"},
        {SystemLanguage::English, 0.0f, "Final Score : 0.00"},
        {SystemLanguage::English, 12.345f, "Final Score : 12.35"},
        {SystemLanguage::Korean, 7.5f, "최종점수 : 7.50"},
    };
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    for (const Case& c : cases) {
        TextSet::Initialize(c.language);
        Direct(c.score, false);
        EXPECT_EQ(screen->_label_FinalScore->text, c.line);
        EXPECT_EQ(screen->_finalScore, c.score);
    }
}

TEST_F(GameOverSequenceTest, DirectHidesTheScreenUntilTheFirstStep) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    Direct(3.0f, true);
    RunToEnd();
    Direct(4.0f, true);
    for (Component* piece : std::vector<Component*>{
             screen->_texture_Screen, screen->_label_Title, screen->_label_FinalScore,
             screen->_label_IsNewRecord, screen->_button_ShareScore, screen->_button_Leaderboard,
             screen->_button_BackToHome, screen->_button_Restart}) {
        EXPECT_FALSE(Shown(piece)) << piece->gameObject().name;
    }
    EXPECT_TRUE(screen->_OnDirect());
    Step();
    EXPECT_TRUE(Shown(screen->_label_Title));
    EXPECT_TRUE(Shown(screen->_texture_Screen));
    EXPECT_EQ(screen->_label_Title->alpha, 0.0f);
    EXPECT_EQ(screen->_texture_Screen->alpha, 0.0f);
}

TEST_F(GameOverSequenceTest, PhasesStartOnTheirSteps) {
    struct Case {
        bool isNewRecord;
        Timeline expected;
    };
    for (const Case& c : {Case{false, kNoRecord}, Case{true, kRecord}}) {
        ClearScene();
        Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedOut);
        Direct(12.0f, c.isNewRecord);
        const Seen seen = Watch();
        SCOPED_TRACE(c.isNewRecord ? "record" : "no record");
        EXPECT_EQ(seen.title, 1);
        EXPECT_EQ(seen.finalScore, c.expected.finalScore);
        EXPECT_EQ(seen.newRecord, c.expected.newRecord);
        EXPECT_EQ(endReports, std::vector<int>{c.expected.endReport});
        EXPECT_EQ(seen.post, c.expected.offer);
        EXPECT_EQ(seen.share, 0);
        EXPECT_EQ(seen.home, c.expected.homeAndRestart);
        EXPECT_EQ(seen.restart, c.expected.homeAndRestart);
        EXPECT_EQ(seen.done, c.expected.done);
        // Every fade has landed on its exact target.
        EXPECT_EQ(screen->_texture_Screen->alpha, 0.9f);
        for (UIWidget* widget :
             std::vector<UIWidget*>{screen->_label_Title, screen->_label_FinalScore,
                                    screen->_label_Leaderboard, screen->_texture_Leaderboard,
                                    screen->_texture_Icon_Home, screen->_texture_Icon_Restart,
                                    screen->_texture_BackToHome, screen->_texture_Restart}) {
            EXPECT_EQ(widget->alpha, 1.0f) << widget->gameObject().name;
        }
    }
}

// The edge of the end report: without a record it comes exactly 0.5 s of scaled time after the
// score line appeared; with one, on the step at which 0.2 s of real time have passed since the
// record line's fade ended.
TEST_F(GameOverSequenceTest, EndReportComesAtTheEndOfTheLastLine) {
    EXPECT_EQ((kNoRecord.endReport - kNoRecord.finalScore) * kFrame, 0.5);
    EXPECT_EQ(kRecord.newRecord + 32, 110);
    EXPECT_GE((kRecord.endReport - 110) * kFrame, 0.2);
    EXPECT_LT((kRecord.endReport - 1 - 110) * kFrame, 0.2);

    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    Direct(1.0f, false);
    StepTo(kNoRecord.endReport - 1);
    EXPECT_TRUE(endReports.empty());
    Step();
    EXPECT_EQ(endReports, std::vector<int>{kNoRecord.endReport});
}

TEST_F(GameOverSequenceTest, FadesFollowTheCurveAndCompleteAtHalfTheirDuration) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    Direct(1.0f, false);
    // Step 9: 0.125 s counted, a quarter of the fade; the ease-in curve at one half gives 0.25.
    StepTo(9);
    EXPECT_FLOAT_EQ(screen->_label_Title->alpha, 0.25f);
    EXPECT_FLOAT_EQ(screen->_texture_Screen->alpha, 0.225f);
    // Step 17: half the fade counted; the targets are reached and held.
    StepTo(17);
    EXPECT_FLOAT_EQ(screen->_label_Title->alpha, 1.0f);
    EXPECT_FLOAT_EQ(screen->_texture_Screen->alpha, 0.9f);
    StepTo(32);
    EXPECT_FALSE(Shown(screen->_label_FinalScore));
}

TEST_F(GameOverSequenceTest, PausedGameHoldsTheFadesWhileTheWaitsGoOn) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    Direct(1.0f, false);
    StepTo(5);
    const float title = screen->_label_Title->alpha;
    timeScale = 0.0;
    StepTo(200);
    EXPECT_EQ(screen->_label_Title->alpha, title);
    EXPECT_FALSE(Shown(screen->_label_FinalScore));

    // Unpaused until the title's fade is over, then paused during the wait: the score line
    // still appears on time, but its fade and the end report wait for the game.
    timeScale = 1.0;
    const int titleEnds = steps + 28;
    StepTo(titleEnds);
    timeScale = 0.0;
    StepTo(titleEnds + 13);
    EXPECT_TRUE(Shown(screen->_label_FinalScore));
    StepTo(titleEnds + 500);
    EXPECT_EQ(screen->_label_FinalScore->alpha, 0.0f);
    EXPECT_TRUE(endReports.empty());
    timeScale = 1.0;
    StepTo(titleEnds + 500 + 32);
    EXPECT_EQ(endReports, std::vector<int>{titleEnds + 532});
}

TEST_F(GameOverSequenceTest, OfferDependsOnSignInAndPlatform) {
    using Player = HeadlessGameServices::Player;
    struct Case {
        const char* name;
        Player player;
        RuntimePlatform platform;
        bool share, post;
    };
    const Case cases[] = {
        {"signed in, desktop", Player::SignedIn, RuntimePlatform::Other, true, false},
        {"signed in, android", Player::SignedIn, RuntimePlatform::Android, true, false},
        {"signed in, ios", Player::SignedIn, RuntimePlatform::IPhonePlayer, false, false},
        {"signed out, desktop", Player::SignedOut, RuntimePlatform::Other, false, true},
        {"signed out, android", Player::SignedOut, RuntimePlatform::Android, false, true},
        {"signed out, ios", Player::SignedOut, RuntimePlatform::IPhonePlayer, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearScene();
        Start(c.platform, c.player);
        Direct(5.0f, false);
        const Seen seen = Watch();
        EXPECT_EQ(seen.share != 0, c.share);
        EXPECT_EQ(seen.post != 0, c.post);
        EXPECT_EQ(screen->_collider_ShareScore->enabled, c.share);
        EXPECT_EQ(screen->_collider_Leaderboard->enabled, c.post);
        // With nothing offered, home and restart come on the step that ended the wait.
        EXPECT_EQ(seen.home, c.share || c.post ? kNoRecord.homeAndRestart : kNoRecord.offer);
        if (c.share) {
            EXPECT_EQ(screen->_label_ShareScore->alpha, 1.0f);
            EXPECT_EQ(screen->_texture_ShareScore_BG->alpha, 1.0f);
        }
    }
}

TEST_F(GameOverSequenceTest, SuccessfulPostPutsTheShareButtonInItsPlace) {
    struct Case {
        RuntimePlatform platform;
        bool share;
    };
    for (const Case& c : {Case{RuntimePlatform::Other, true}, Case{RuntimePlatform::Android, true},
                          Case{RuntimePlatform::IPhonePlayer, false}}) {
        ClearScene();
        Start(c.platform, HeadlessGameServices::Player::SignedOut);
        int posts = 0;
        AppShell::LogIn_and_PostHighScore = [&posts](AppShell::Action success) {
            ++posts;
            success();
        };
        Direct(5.0f, false);
        // Pressed while its own fade is still running.
        StepTo(kNoRecord.offer + 4);
        screen->_button_Leaderboard->Click();
        EXPECT_EQ(posts, 1);
        EXPECT_FALSE(Shown(screen->_button_Leaderboard));
        EXPECT_FALSE(screen->_collider_Leaderboard->enabled);
        EXPECT_EQ(Shown(screen->_button_ShareScore), c.share);
        EXPECT_EQ(screen->_collider_ShareScore->enabled, c.share);
        if (c.share) {
            EXPECT_EQ(screen->_label_ShareScore->alpha, 1.0f);
            EXPECT_EQ(screen->_texture_ShareScore_BG->alpha, 1.0f);
        }
        RunToEnd();
        EXPECT_FALSE(Shown(screen->_button_Leaderboard));
        EXPECT_EQ(Shown(screen->_button_ShareScore), c.share);
    }
}

TEST_F(GameOverSequenceTest, PostScoreButtonWithoutAShellDoesNothing) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedOut);
    Direct(5.0f, false);
    RunToEnd();
    screen->_button_Leaderboard->Click();
    EXPECT_TRUE(Shown(screen->_button_Leaderboard));
    EXPECT_FALSE(Shown(screen->_button_ShareScore));
}

// Whatever the last game left enabled, no hit area takes a touch before its button's phase;
// the home button's, which Direct leaves alone, is out of reach because its button is hidden.
TEST_F(GameOverSequenceTest, HitAreasNeverTakeTouchesBeforeTheirPhase) {
    for (auto player :
         {HeadlessGameServices::Player::SignedIn, HeadlessGameServices::Player::SignedOut}) {
        ClearScene();
        Start(RuntimePlatform::Other, player);
        for (UIHitArea* hitArea : {screen->_collider_ShareScore, screen->_collider_Leaderboard,
                                   screen->_collider_BackToHome, screen->_collider_Rastart}) {
            hitArea->enabled = true;
        }
        Direct(5.0f, true);
        const Vector3 pill = screen->_button_ShareScore->transform().localPosition;
        const Vector3 home = screen->_button_BackToHome->transform().localPosition;
        const Vector3 restart = screen->_button_Restart->transform().localPosition;
        int pillFirst = 0, homeFirst = 0, restartFirst = 0;
        while (screen->_OnDirect()) {
            const int step = Step();
            Note(pillFirst, UIInput::HitTest({pill.x, pill.y}) != nullptr, step);
            Note(homeFirst, UIInput::HitTest({home.x, home.y}) == screen->_collider_BackToHome,
                 step);
            Note(restartFirst,
                 UIInput::HitTest({restart.x, restart.y}) == screen->_collider_Rastart, step);
        }
        EXPECT_EQ(pillFirst, kRecord.offer);
        EXPECT_EQ(homeFirst, kRecord.homeAndRestart);
        EXPECT_EQ(restartFirst, kRecord.homeAndRestart);
    }
}

TEST_F(GameOverSequenceTest, ShareMessageCarriesTheScoreAndTheStoreLink) {
    struct Case {
        SystemLanguage language;
        float score;
        std::string front;
    };
    const Case cases[] = {
        {SystemLanguage::English, 12.0f, "I got 12.00 score on PLIMBO. Let's play with me!"},
        {SystemLanguage::English, 0.0f, "I got 0.00 score on PLIMBO. Let's play with me!"},
        {SystemLanguage::Korean, 12.0f, "PLIMBO에서 12.00 점을 달성했어요. 함께 플레이해요~"},
    };
    for (const Case& c : cases) {
        ClearScene();
        TextSet::Initialize(c.language);
        Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
        // The desktop build has no store page of its own; the message takes whichever is set.
        const std::string market = "https://store.example/plimbo";
        AppConfig::Set_Market_URL(market);
        Direct(c.score, false);
        RunToEnd();
        screen->_button_ShareScore->Click();
        ASSERT_FALSE(sheet.shared().empty());
        EXPECT_EQ(sheet.shared().back().text, c.front + "\n" + market);
    }
}

TEST_F(GameOverSequenceTest, ShareMessageWithoutAStoreLinkEndsAtTheLineBreak) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    AppConfig::Set_Market_URL(std::nullopt);
    Direct(2.5f, false);
    RunToEnd();
    screen->_button_ShareScore->Click();
    ASSERT_EQ(sheet.shared().size(), 1u);
    EXPECT_EQ(sheet.shared()[0].text, "I got 2.50 score on PLIMBO. Let's play with me!\n");
}

TEST_F(GameOverSequenceTest, HomeAndRestartGoToTheShellAndTheSequenceRunsOn) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    std::vector<std::string> calls;
    AppShell::BackToHome = [&calls] { calls.push_back("home"); };
    AppShell::Restart = [&calls] { calls.push_back("restart"); };
    Direct(5.0f, false);
    StepTo(kNoRecord.homeAndRestart + 1);
    screen->_button_Restart->Click();
    screen->_button_BackToHome->Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"restart", "home"}));
    EXPECT_TRUE(screen->_OnDirect());
    RunToEnd();
    EXPECT_EQ(steps, kNoRecord.done);
    EXPECT_EQ(screen->_texture_Restart->alpha, 1.0f);
}

TEST_F(GameOverSequenceTest, DirectReplacesARunningSequence) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    int first = 0;
    screen->Direct(1.0f, false, [&first] { ++first; });
    StepTo(60);
    // An empty end callback is allowed.
    screen->Direct(2.0f, false, nullptr);
    RunToEnd();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(steps, 60 + kNoRecord.done);
    EXPECT_EQ(screen->_label_FinalScore->text, "Final Score : 2.00");
}

TEST_F(GameOverSequenceTest, NewRecordLinePulsesFromItsStart) {
    Start(RuntimePlatform::Other, HeadlessGameServices::Player::SignedIn);
    screen->_tweener_IsNewRecord->transform().localScale = Vector3(1.05f, 1.05f, 1.0f);
    Direct(9.0f, true);
    StepTo(kRecord.newRecord);
    EXPECT_TRUE(screen->_tweener_IsNewRecord->enabled);
    EXPECT_TRUE(screen->_tweener_IsNewRecord->playsForward());
    EXPECT_EQ(screen->_tweener_IsNewRecord->tweenFactor(), 0.0f);
    EXPECT_EQ(screen->_label_IsNewRecord->transform().localScale.x, 1.0f);
}

}  // namespace
