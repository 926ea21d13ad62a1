// The title screen: the hidden other-games button's reset, the share text per platform, and
// what the buttons open.
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "game/Calculator.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/sharesheet.h"
#include "records/FieldGeometry.h"
#include "scene/TitleTemplate.h"
#include "services/Share.h"
#include "ui/AspectRatioFitter.h"
#include "ui/Director_Title.h"

namespace {

// Each test calls Start itself because the platform differs from test to test; until then title is
// null. Whatever a test sets before Start, such as the language, is therefore in place when the
// screen is built.
class TitleScreenTest : public ScreensTest {
protected:
    // The platform decides the store address, so it is chosen before the configuration.
    void Start(RuntimePlatform platform) {
        system.SetPlatform(platform);
        ShareSheet::Install(&sheet);
        // Runs a second time: ScreensTest::SetUp has already initialized the configuration, but
        // before this platform was set. Tests that change an address do so after Start, so this
        // call cannot replace theirs.
        AppConfig::Initialize();
        Share::Initialize();
        title = BuildTitleScreen(guiRoot());
        title->Initialize();
    }
    void TearDown() override {
        // Undone in the reverse order of Start, and while the sheet still exists: it is a member
        // of the fixture and is destroyed after TearDown.
        Share::Release();
        ShareSheet::Install(nullptr);
        ScreensTest::TearDown();
    }
    // An unset address reads as empty text here, so a comparison built from Market() can also
    // match when there is no address at all.
    std::string Market() const { return AppConfig::_Market_URL().value_or(""); }

    HeadlessShareSheet sheet{system};
    Director_Title* title = nullptr;
};

TEST_F(TitleScreenTest, InitializeHidesTheOtherGamesButtonAndSetsTheCaptions) {
    Start(RuntimePlatform::Other);
    EXPECT_FALSE(title->_button_Catalogue->gameObject().activeSelf());
    EXPECT_EQ(title->_label_Play->text, "PLAY");
    EXPECT_EQ(title->_label_Rating->text, "Rate and Comment");
    for (UIButton* button : {title->_button_FacebookPage, title->_button_Rating,
                             title->_button_Share, title->_button_Catalogue, title->_button_Play}) {
        // Exactly one handler each: a second one would run the button's action twice on a single
        // click.
        EXPECT_EQ(button->onClick.size(), 1u) << button->gameObject().name;
    }
}

TEST_F(TitleScreenTest, EveryReturnResetsTheHiddenOtherGamesButton) {
    Start(RuntimePlatform::Other);
    // Whatever the button went through while hidden: a running pulse, a grown scale, another
    // caption and color, a shown badge.
    title->_tweener_Catalogue->enabled = true;
    title->_tweener_Catalogue->PlayForward();
    title->_button_Catalogue->transform().localScale = Vector3(1.3f, 1.3f, 1.0f);
    title->_label_Catalogue->text = "NEW";
    title->_label_Catalogue->color = ColorSet::_Color_TextWhite();
    title->_label_CatalogueCount->gameObject().SetActive(true);

    // The checks below judge the state after both calls together, not which of the two restored
    // what.
    title->Reset();
    title->Refresh();

    EXPECT_FALSE(title->_tweener_Catalogue->enabled);
    EXPECT_EQ(title->_button_Catalogue->transform().localScale.x, 1.0f);
    EXPECT_EQ(title->_label_Catalogue->text, "Enjoy Other Games");
    const Color red = ColorSet::_Color_TextStrongRed();
    EXPECT_EQ(title->_label_Catalogue->color.r, red.r);
    EXPECT_EQ(title->_label_Catalogue->color.g, red.g);
    EXPECT_FALSE(title->_label_CatalogueCount->gameObject().activeSelf());
    EXPECT_FALSE(title->_button_Catalogue->gameObject().activeSelf());
}

TEST_F(TitleScreenTest, AndroidLikePlatformsShareTheInvitationThenTheStoreLink) {
    Start(RuntimePlatform::Other);
    title->_button_Share->Click();
    // Ends the test on a wrong count, since the next line indexes the first entry.
    ASSERT_EQ(system.clipboardTexts().size(), 1u);
    EXPECT_EQ(system.clipboardTexts()[0], "Let's play together!\n" + Market());
    EXPECT_EQ(Director_Title::ShareText(false), "Let's play together!\n" + Market());
}

TEST_F(TitleScreenTest, KoreanInvitationKeepsTheLineBreak) {
    // Replaces the English texts loaded by SetUp, and does so before Start so that the screen is
    // built and initialized with the Korean ones.
    TextSet::Initialize(SystemLanguage::Korean);
    Start(RuntimePlatform::Android);
    EXPECT_EQ(Director_Title::ShareText(false), "함께 플레이해요~\n" + Market());
}

TEST_F(TitleScreenTest, IosSharesTheStoreLinkAlone) {
    Start(RuntimePlatform::IPhonePlayer);
    // Without this, a missing store address would make both sides of the comparison below
    // "sms:&body=" and the test would pass with nothing shared.
    ASSERT_FALSE(Market().empty());
    title->_button_Share->Click();
    EXPECT_EQ(system.openedURLs(), std::vector<std::string>{"sms:&body=" + Market()});
}

TEST_F(TitleScreenTest, RatingAndSocialButtonsOnlyOpenTheirPages) {
    Start(RuntimePlatform::Android);
    title->_button_FacebookPage->Click();
    title->_button_Rating->Click();
    // In the order of the clicks; comparing whole lists also catches a page opened twice.
    const std::vector<std::string> expected = {AppConfig::_FacebookPage_URL().value_or(""),
                                               Market()};
    EXPECT_EQ(system.openedURLs(), expected);
    // Opening the store page is no proof of a rating, so the click must leave the saved flag
    // alone.
    EXPECT_FALSE(UserData::_IsRated());
}

// A page the build has no address for: nothing is opened (never the opener with an empty
// address), the log names the page, and the player is told in the device's language.
TEST_F(TitleScreenTest, AButtonWithoutItsAddressShowsANoticeAndOpensNothing) {
    struct Case {
        const char* name;
        void (*set)(AppConfig::Text);
        // A pointer to member names the button without needing a screen, so the table can be
        // filled before Start has created title; the object is supplied at the click.
        UIButton* Director_Title::*button;
        const char* logged;
    };
    const Case cases[] = {
        {"social page", AppConfig::Set_FacebookPage_URL, &Director_Title::_button_FacebookPage,
         "Director_Title: no address for the social page"},
        {"store page", AppConfig::Set_Market_URL, &Director_Title::_button_Rating,
         "Director_Title: no address for the store page"},
        {"publisher page", AppConfig::Set_Publisher_URL, &Director_Title::_button_Catalogue,
         "Director_Title: no address for the publisher page"},
    };
    Start(RuntimePlatform::Other);
    for (const Case& c : cases) {
        // An address can be missing in two ways, no value or an empty text, and both must end in
        // the notice.
        for (const AppConfig::Text& address : {AppConfig::Text{}, AppConfig::Text{""}}) {
            SCOPED_TRACE(std::string(c.name) + (address ? " empty" : " unset"));
            c.set(address);
            // Notices add up over the six rounds (three buttons, two kinds of missing address), so
            // each round compares with the count before its click. The log capture is new in each
            // round and can expect exactly one warning.
            const size_t notices = system.notices().size();
            LogCapture log;
            (title->*c.button)->Click();
            EXPECT_TRUE(system.openedURLs().empty());
            ASSERT_EQ(system.notices().size(), notices + 1);
            EXPECT_EQ(system.notices().back(), "This version has no page to open here");
            ASSERT_EQ(log.Count(LogLevel::Warning), 1u);
            EXPECT_EQ(log.entries().back().message, c.logged);
        }
    }
    // With an address each opens it, and says nothing.
    const size_t notices = system.notices().size();
    // The case name makes the three addresses differ, so a button reading another's address breaks
    // the match. They are set after the screen was initialized, which also shows that a button
    // takes its address at the click.
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        expected.push_back("https://example.com/" + std::string(c.name));
        c.set(expected.back());
        (title->*c.button)->Click();
    }
    EXPECT_EQ(system.openedURLs(), expected);
    EXPECT_EQ(system.notices().size(), notices);
}

TEST_F(TitleScreenTest, TheNoticeSpeaksKoreanOnAKoreanDevice) {
    // Changes the device's language but not the texts, which SetUp loaded in English; the Korean
    // notice below thus follows the device.
    system.SetLanguage(SystemLanguage::Korean);
    Start(RuntimePlatform::Other);
    AppConfig::Set_Market_URL("");
    title->_button_Rating->Click();
    EXPECT_EQ(system.notices(), std::vector<std::string>{"이 버전에는 연결된 페이지가 없어요"});
}

// A rectangle in layout units: centre and half sizes.
struct Box {
    float x, y, halfWidth, halfHeight;
    // Edges may coincide: with an outer half width of 484, a piece at x 400 with half width 84
    // reaches exactly 484 and is still inside.
    bool Inside(const Box& outer) const {
        return x - halfWidth >= outer.x - outer.halfWidth &&
               x + halfWidth <= outer.x + outer.halfWidth &&
               y - halfHeight >= outer.y - outer.halfHeight &&
               y + halfHeight <= outer.y + outer.halfHeight;
    }
    // Both axes must overlap, and a shared edge does not count: half widths of 10 at x 0 and x 20
    // give 20 < 20, which is false.
    bool Overlaps(const Box& other) const {
        return std::abs(x - other.x) < halfWidth + other.halfWidth &&
               std::abs(y - other.y) < halfHeight + other.halfHeight;
    }
};

// The title lies over the prepared field (level 1): its buttons and the logo's balls stay
// inside the field's frame, clear of its lines, and off the player's resting ball, whatever
// the screen's shape. The field is placed as the camera and the aspect fitter place it.
TEST_F(TitleScreenTest, NothingOfTheFieldTouchesTheTitleAtAnyAspect) {
    Start(RuntimePlatform::Other);
    constexpr float kClearance = 16.0f;  // layout units between a piece and a line
    // Ratios run from tall 9:20 phones to a 16:9 landscape screen. 720x1280 repeats the shape of
    // 1080x1920 with fewer pixels, which must make no difference.
    const int screens[][2] = {{1080, 1920}, {1080, 2340}, {1440, 3200}, {1536, 2048},
                              {1200, 1800}, {1920, 1080}, {720, 1280}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]));
        system.SetScreenSize(screen[0], screen[1]);
        const float w = static_cast<float>(screen[0]);
        const float h = static_cast<float>(screen[1]);
        // Half the world height the camera shows, hence the factor 2 in the scale below.
        const float orthoSize =
            FieldGeometry::_CameraWidth_Current() * 0.5f * Calculator::GetScreenHeightRatio();
        const float fit = AspectRatioFitter::ScaleFor(w, h, AspectRatioFitter::kDefaultRatio);
        // Pixels per world unit divided by pixels per layout unit gives layout units per world
        // unit. Dividing by the fitter's scale puts the field into the title's own unscaled
        // coordinates, where the pieces' positions are read. With a root height of 1000, an
        // orthoSize of 5 and a fit of 0.8, one world unit would be 1000 / 10 / 0.8 = 125 layout
        // units.
        const float unitsPerWorld = (h / (2.0f * orthoSize)) / (h / UIRoot::kHeight) / fit;
        // The clearance is taken off the field here and added to the ball below, so the pieces
        // themselves keep their real sizes.
        const Box field{0.0f, 0.0f,
                        FieldGeometry::_StageWidth_Current() * 0.5f * unitsPerWorld - kClearance,
                        FieldGeometry::_StageHeight_Current() * 0.5f * unitsPerWorld - kClearance};
        const float radius = FieldGeometry::_BallRadius_Current() * unitsPerWorld;
        // A square around the round ball, so the check is stricter than the drawn shape at the
        // corners.
        const Box player{0.0f, FieldGeometry::_Position_Down_Current().y * unitsPerWorld,
                         radius + kClearance, radius + kClearance};
        std::vector<std::pair<std::string, Box>> pieces;
        for (UIButton* button : UIFindActive<UIButton>(title->gameObject())) {
            // The touch area is measured, not the drawn sprite. Its local position is used as a
            // screen position, which holds while the button's parent sits unmoved at the centre.
            const UIHitArea* area = button->gameObject().GetComponent<UIHitArea>();
            const Vector3 at = button->transform().localPosition;
            pieces.push_back({button->gameObject().name,
                              {at.x, at.y, area->size.x * 0.5f, area->size.y * 0.5f}});
        }
        for (UISprite* disc : UIFindActive<UISprite>(title->gameObject())) {
            // The ball's place comes from the parent object and its size from the disc sprite
            // under it.
            const Transform* ball = disc->transform().parent();
            if (ball != nullptr && ball->gameObject().name.starts_with("LogoBall_")) {
                pieces.push_back({ball->gameObject().name,
                                  {ball->localPosition.x, ball->localPosition.y,
                                   static_cast<float>(disc->width) * 0.5f,
                                   static_cast<float>(disc->height) * 0.5f}});
            }
        }
        // Guards against an empty check: if the balls were renamed, the prefix test would skip
        // them and the loop below would pass without looking at them.
        ASSERT_EQ(pieces.size(), 8u);  // play, three rows, four balls
        for (const auto& [name, box] : pieces) {
            EXPECT_TRUE(box.Inside(field)) << name << " at y " << box.y;
            EXPECT_FALSE(box.Overlaps(player)) << name << " at y " << box.y;
        }
    }
}

TEST_F(TitleScreenTest, ButtonsAreNamedAfterTheirFields) {
    Start(RuntimePlatform::Other);
    for (const char* name : {"_button_FacebookPage", "_button_Rating", "_button_Share",
                             "_button_Catalogue", "_button_Play"}) {
        bool found = false;
        for (UIButton* button : UIFindActive<UIButton>(*root)) {
            found = found || button->gameObject().name == name;
        }
        // The other-games button is hidden and so not found among the active ones.
        EXPECT_EQ(found, std::string(name) != "_button_Catalogue") << name;
    }
}

}  // namespace
