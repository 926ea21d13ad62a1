// The title screen: the hidden other-games button's reset, the share text per platform, and
// what the buttons open.
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "platform/headless/HeadlessShareSheet.h"
#include "platform/sharesheet.h"
#include "scene/TitleTemplate.h"
#include "services/Share.h"
#include "ui/Director_Title.h"

namespace {

class TitleScreenTest : public ScreensTest {
protected:
    // The platform decides the store address, so it is chosen before the configuration.
    void Start(RuntimePlatform platform) {
        system.SetPlatform(platform);
        ShareSheet::Install(&sheet);
        AppConfig::Initialize();
        Share::Initialize();
        title = BuildTitleScreen(guiRoot());
        title->Initialize();
    }
    void TearDown() override {
        Share::Release();
        ShareSheet::Install(nullptr);
        ScreensTest::TearDown();
    }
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
    ASSERT_EQ(system.clipboardTexts().size(), 1u);
    EXPECT_EQ(system.clipboardTexts()[0], "Let's play together!\n" + Market());
    EXPECT_EQ(Director_Title::ShareText(false), "Let's play together!\n" + Market());
}

TEST_F(TitleScreenTest, KoreanInvitationKeepsTheLineBreak) {
    TextSet::Initialize(SystemLanguage::Korean);
    Start(RuntimePlatform::Android);
    EXPECT_EQ(Director_Title::ShareText(false), "함께 플레이해요~\n" + Market());
}

TEST_F(TitleScreenTest, IosSharesTheStoreLinkAlone) {
    Start(RuntimePlatform::IPhonePlayer);
    ASSERT_FALSE(Market().empty());
    title->_button_Share->Click();
    EXPECT_EQ(system.openedURLs(), std::vector<std::string>{"sms:&body=" + Market()});
}

TEST_F(TitleScreenTest, RatingAndSocialButtonsOnlyOpenTheirPages) {
    Start(RuntimePlatform::Android);
    title->_button_FacebookPage->Click();
    title->_button_Rating->Click();
    const std::vector<std::string> expected = {AppConfig::_FacebookPage_URL().value_or(""),
                                               Market()};
    EXPECT_EQ(system.openedURLs(), expected);
    EXPECT_FALSE(UserData::_IsRated());
}

// A page the build has no address for: nothing is opened (never the opener with an empty
// address), the log names the page, and the player is told in the device's language.
TEST_F(TitleScreenTest, AButtonWithoutItsAddressShowsANoticeAndOpensNothing) {
    struct Case {
        const char* name;
        void (*set)(AppConfig::Text);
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
        for (const AppConfig::Text& address : {AppConfig::Text{}, AppConfig::Text{""}}) {
            SCOPED_TRACE(std::string(c.name) + (address ? " empty" : " unset"));
            c.set(address);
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
    system.SetLanguage(SystemLanguage::Korean);
    Start(RuntimePlatform::Other);
    AppConfig::Set_Market_URL("");
    title->_button_Rating->Click();
    EXPECT_EQ(system.notices(), std::vector<std::string>{"이 버전에는 연결된 페이지가 없어요"});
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
