// The GUI controller on the authored interface: what each state shows, the back key, the
// banner restart on every refresh, and the sound button with its saved setting.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/startstate.h"
#include "engine/ui.h"
#include "look/ColorSet.h"
#include "persistence/AppConfig.h"
#include "persistence/UserData.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessSystem.h"
#include "platform/headless/HeadlessWebView.h"
#include "scene/GUITemplate.h"
#include "scene/MenuButtonRow.h"
#include "services/AdController.h"
#include "services/AdControllerByTDI.h"
#include "services/WebViewController.h"
#include "ui/Director_Title.h"
#include "ui/GUIController_Imp.h"
#include "ui/GUI_Score.h"
#include "ui/MenuButton_Sound.h"
#include "ui/TextSet.h"

namespace {
using State = GUIController::State;

// The widgets the state table speaks of, in its column order.
struct Shown {
    // Both the expectation tables and Widgets() fill these fields by position, and all of them are
    // bool, so a changed order would still compile and silently compare the wrong widgets.
    bool howToPlay, leaderboard, pause, sound, score, title;
    bool operator==(const Shown&) const = default;
};

// GoogleTest uses this to print a mismatch; each flag comes out as 0 or 1 beside its name.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << "{howToPlay " << s.howToPlay << ", leaderboard " << s.leaderboard << ", pause "
               << s.pause << ", sound " << s.sound << ", score " << s.score << ", title " << s.title
               << "}";
}

// Each test gets a freshly built GUI over headless services. Tests drive the controller directly
// and read results from three places: the widgets, the vendor call log and the captured log lines.
class GUIControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix gives each test its own data directory, so settings saved by one test
        // are not loaded by another.
        _directory = std::filesystem::temp_directory_path() /
                     ("plimbo-gui-test-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(_directory);
        _system.emplace(HeadlessSystemSettings{.dataDirectory = _directory.string()});
        System::Install(&*_system);
        _log = std::make_shared<VendorCallLog>();
        _ads = std::make_unique<HeadlessAds>(_log, AdFill::Fill);
        _webViews = std::make_unique<HeadlessWebView>(_log);
        Ads::Install(_ads.get());
        WebViews::Install(_webViews.get());
        // The sink captures this fixture and fills the lines that IntervalPasses() counts, so it
        // must be removed before the fixture is destroyed; TearDown does that.
        Log::SetSink([this](LogLevel, std::string_view line) { _logLines.emplace_back(line); });
        AppConfig::Initialize();
        UserData::Initialize();
        AdController::Initialize();
        AdControllerByTDI::Initialize();
        ColorSet::Initialize();
        TextSet::Initialize(SystemLanguage::English);
        GameObject::Create("WebViewController")->AddComponent<WebViewController>();
        gui = BuildGUI();
        gui->Initialize();
        // Drops the vendor calls made while setting up, so the first BannerCalls() in a test
        // reports only what the test itself caused.
        _log->TakeNew();
    }

    void TearDown() override {
        StartState::Restore();
        Log::SetSink({});
        std::filesystem::remove_all(_directory);
    }

    // A null component counts as not shown, so a false result does not prove that the widget
    // exists.
    static bool Active(Component* component) {
        return component != nullptr && component->gameObject().activeInHierarchy();
    }

    Shown Widgets() const {
        return {Active(gui->_howToPlay), Active(gui->_leaderboard), Active(gui->_pause),
                Active(gui->_sound),     Active(gui->_score),       Active(gui->_title)};
    }

    // Reading consumes the log: each call returns the banner calls made since the previous read,
    // in order, and discards the other vendor calls along with them.
    std::vector<std::string> BannerCalls() {
        std::vector<std::string> calls;
        for (const VendorCall& call : _log->TakeNew()) {
            if (call.call.starts_with("banner.")) {
                calls.push_back(call.call);
            }
        }
        return calls;
    }

    // Unlike BannerCalls(), this consumes nothing. The count is a running total for the test, so a
    // second pass reads as 2, not 1.
    int IntervalPasses() const {
        int passes = 0;
        for (const std::string& line : _logLines) {
            passes += line.starts_with("RealTime = ") ? 1 : 0;
        }
        return passes;
    }

    GUIController_Imp* gui = nullptr;

private:
    std::filesystem::path _directory;
    std::optional<HeadlessSystem> _system;
    // Shared by the ad and web-view fakes, so the calls of both land in one sequence.
    std::shared_ptr<VendorCallLog> _log;
    std::unique_ptr<HeadlessAds> _ads;
    std::unique_ptr<HeadlessWebView> _webViews;
    std::vector<std::string> _logLines;
};

TEST_F(GUIControllerTest, EachStateShowsItsWidgetsAndNeverTheAchievementButton) {
    const struct {
        State state;
        // In the order of Shown: the title row, for example, expects everything but pause and
        // score. Title is repeated at the end to check that it comes back intact after a game
        // over.
        Shown shown;
    } cases[] = {
        {State::TITLE, {true, true, false, true, false, true}},
        {State::TUTORIAL, {true, true, true, true, true, false}},
        {State::INGAME, {true, true, true, true, true, false}},
        {State::GAMEOVER, {true, true, false, true, false, false}},
        {State::TITLE, {true, true, false, true, false, true}},
    };
    EXPECT_FALSE(Active(gui->_achievement)) << "after Initialize";
    // One GUI goes through all rows, so each state is entered from the one before it, and
    // leftovers of that state would show up here.
    for (const auto& c : cases) {
        gui->ChangeState(c.state);
        EXPECT_EQ(gui->_currentState, c.state);
        EXPECT_EQ(Widgets(), c.shown) << "state " << static_cast<int>(c.state);
        EXPECT_FALSE(Active(gui->_achievement)) << "state " << static_cast<int>(c.state);
    }
}

// The shown menu buttons close ranks: beside the score display (in a game) at the top right
// in their slots, without it (title, game over) centred on the screen, with no gap where the
// hidden pause button is.
TEST_F(GUIControllerTest, TheShownMenuButtonsCloseRanksAndCentreWithoutTheScore) {
    const struct {
        State state;
        // Neighbours are 136 apart. Four centred buttons start at -1.5 * 136 = -204, three at
        // -136; in a game the last sits at 536 and the first at 536 - 3 * 136 = 128. The fourth
        // button is settings on the title and pause in a game.
        std::vector<float> xs;  // how-to-play, leaderboard, sound, settings, pause (when shown)
    } cases[] = {
        {State::TITLE, {-204.0f, -68.0f, 68.0f, 204.0f}},
        {State::INGAME, {128.0f, 264.0f, 400.0f, 536.0f}},
        {State::GAMEOVER, {-136.0f, 0.0f, 136.0f}},
    };
    for (const auto& c : cases) {
        gui->ChangeState(c.state);
        // No frame loop runs here, so the row's layout pass is called by hand after the state
        // change and before any position is read.
        Scene::FindObjectOfType<MenuButtonRow>()->LateUpdate();
        std::vector<float> xs;
        // This is the expected left-to-right order; hidden buttons are skipped, so xs holds only
        // the shown ones.
        for (MenuButton* button :
             {gui->_howToPlay, gui->_leaderboard, gui->_sound, gui->_settings, gui->_pause}) {
            if (Active(button)) {
                xs.push_back(button->transform().localPosition.x);
                EXPECT_EQ(button->transform().localPosition.y, 960.0f - 92.0f);
            }
        }
        EXPECT_EQ(xs, c.xs) << "state " << static_cast<int>(c.state);
    }
}

TEST_F(GUIControllerTest, EnterOperationsSwitchTheScreens) {
    gui->Enter_InGame();
    EXPECT_EQ(gui->_currentState, State::INGAME);
    EXPECT_TRUE(Active(gui->_score));
    gui->Enter_GameOver(12.5f, true, [] {});
    EXPECT_EQ(gui->_currentState, State::GAMEOVER);
    EXPECT_FALSE(Active(gui->_score));
    gui->Enter_Title();
    EXPECT_EQ(gui->_currentState, State::TITLE);
    EXPECT_TRUE(Active(gui->_title));
    EXPECT_FALSE(Active(gui->_score));
}

// In play the back key hides the pause button (its pop-up takes its place) and the next
// refresh, as when that pop-up closes, brings it back; elsewhere it leaves the widgets alone.
TEST_F(GUIControllerTest, BackKeyActsPerState) {
    for (State state : {State::TITLE, State::GAMEOVER, State::INGAME}) {
        gui->ChangeState(state);
        const Shown before = Widgets();
        gui->DoEscape();
        Shown expected = before;
        // On the title and at game over pause is already hidden, so this changes nothing there and
        // the whole set must stay as it was; only in a game does it differ from before.
        expected.pause = false;
        EXPECT_EQ(Widgets(), expected) << "state " << static_cast<int>(state);
        gui->Callback_PopUpClose();
        EXPECT_EQ(Widgets(), before) << "state " << static_cast<int>(state);
    }
}

TEST_F(GUIControllerTest, EveryRefreshRestartsTheOrdinaryBanner) {
    gui->ChangeState(State::INGAME);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner.Hide", "banner.Show"}));
    // Entering the state that is already current must still refresh, so the same Hide and Show
    // pair is expected again.
    gui->ChangeState(State::INGAME);
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner.Hide", "banner.Show"}));
    gui->Callback_PopUpClose();
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner.Hide", "banner.Show"}));
}

// With the web-view switch on each refresh replaces the routine and asks for a banner at once.
TEST_F(GUIControllerTest, WebViewBannerRoutineRestartsWithoutPilingUp) {
    AdControllerByTDI::init = true;
    gui->ChangeState(State::TITLE);
    // The pass is counted without any frame being stepped, so the routine must run its first part
    // inside ChangeState itself.
    EXPECT_EQ(IntervalPasses(), 1);
    gui->ChangeState(State::INGAME);
    EXPECT_EQ(IntervalPasses(), 2);
    // Two refreshes have each started a routine, yet one is left: the second must have stopped the
    // first.
    EXPECT_EQ(RoutineRunner::runningCount(), 1);
    RoutineRunner::StopAll(gui->gameObject());
    EXPECT_EQ(RoutineRunner::runningCount(), 0);
    // One Hide for each of the two refreshes and no Show: the ordinary banner stays hidden while
    // the web-view switch is on.
    EXPECT_EQ(BannerCalls(), (std::vector<std::string>{"banner.Hide", "banner.Hide"}));
}

TEST_F(GUIControllerTest, SoundTogglesTwiceBackToWhereItWas) {
    auto* sound = dynamic_cast<MenuButton_Sound*>(gui->_sound);
    ASSERT_NE(sound, nullptr);
    // The steps below assume that sound starts on, so the first click must turn it off.
    ASSERT_TRUE(UserData::_OnSound());
    const struct {
        bool on;
        Color wall;
    } steps[] = {{false, ColorSet::_Color_WarningRed()}, {true, ColorSet::_Color_ButtonFrame()}};
    // The second click starts from the setting that the first step reloaded, so it also checks
    // that the button works from reloaded data.
    for (const auto& step : steps) {
        // A touch of the button, as the player would make it.
        sound->_button->Click();
        EXPECT_EQ(UserData::_OnSound(), step.on);
        EXPECT_EQ(sound->_texture_Off->gameObject().activeSelf(), !step.on);
        EXPECT_EQ(sound->_texture_Wall->color, step.wall);
        // The off mark keeps its red in both steps; only its visibility and the wall's colour
        // follow the setting.
        EXPECT_EQ(sound->_texture_Off->color, ColorSet::_Color_WarningRed());
        // Saved at once: a fresh load reads the same setting.
        UserData::Initialize();
        EXPECT_EQ(UserData::_OnSound(), step.on);
    }
}
}  // namespace
