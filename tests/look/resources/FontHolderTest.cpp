// The font choice by device language, and finding the game's fonts on the system.
#include <gtest/gtest.h>

#include "engine/startstate.h"
#include "look/FontHolder.h"
#include "look/LogCapture.h"
#include "platform/font.h"

namespace {
class FontHolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fonts are assigned by hand, so the choice by language is tested without searching
        // the system.
        holder = GameObject::Create("FontHolder")->AddComponent<FontHolder>();
        holder->_font_English = &english;
        holder->_font_Korean = &korean;
    }
    // Runs before the fixture's members are destroyed, so the holder is cleared away while the two
    // fonts it points to still exist.
    void TearDown() override {
        Scene::Clear();
        StartState::Restore();
    }

    Font english{"English", "english.ttf", 0};
    Font korean{"Korean", "korean.ttf", 0};
    FontHolder* holder = nullptr;
};

TEST_F(FontHolderTest, KoreanSelectsTheKoreanFontEveryOtherLanguageTheEnglishOne) {
    const struct {
        SystemLanguage language;
        const char* expectedFamily;
    } cases[] = {
        {SystemLanguage::Korean, "Korean"},    {SystemLanguage::English, "English"},
        {SystemLanguage::Japanese, "English"}, {SystemLanguage::Chinese, "English"},
        {SystemLanguage::Unknown, "English"},
    };
    for (const auto& c : cases) {
        // The same holder is initialized again for each language, so each call must choose afresh
        // and not keep the font of the case before.
        FontHolder::Initialize(c.language);
        ASSERT_NE(FontHolder::GetFont(), nullptr);
        EXPECT_EQ(FontHolder::GetFont()->family, c.expectedFamily)
            << "language " << static_cast<int>(c.language);
    }
    EXPECT_EQ(FontHolder::_instance, holder);
}

// A plain TEST, so no fixture puts a holder into the scene. Initialize must survive that: one
// error is logged and GetFont gives null.
TEST(FontHolderWithoutScene, LogsAndLeavesNoFont) {
    LogCapture log;
    FontHolder::Initialize(SystemLanguage::English);
    EXPECT_EQ(FontHolder::GetFont(), nullptr);
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, LogLevel::Error);
}

// The source offers two patterns and neither is found, yet only one error may be logged: it comes
// after all patterns have failed, not once for each.
TEST(FontHolderFindFont, AMissingFontNamesItsPackageAndFallsBackToAnyFont) {
    LogCapture log;
    const FontHolder::FontSource missing{
        "MissingRounded", {"MissingRounded:bold", "MissingRoundedOther:bold"}, "fonts-missing"};
    Font* font = FontHolder::FindFont(missing);
    // Compares pointers, so AnyFont has to return the same object on each call.
    EXPECT_EQ(font, Font::AnyFont());
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].first, LogLevel::Error);
    EXPECT_EQ(log.entries[0].second,
              "Font MissingRounded not found; install the Debian package fonts-missing");
}

// The set-up scripts install both packages; a wrong pattern would silently fall back.
TEST(FontHolderFindFont, TheGameFontsAreFoundByTheirOwnFamilies) {
    LogCapture log;
    GameObject* object = GameObject::Create("FontHolder");
    FontHolder* holder = object->AddComponent<FontHolder>();
    holder->LoadGameFonts();
    // ASSERT, because the lines below dereference both fonts.
    ASSERT_NE(holder->_font_English, nullptr);
    ASSERT_NE(holder->_font_Korean, nullptr);
    EXPECT_EQ(holder->_font_English->family, "Comfortaa");
    // Either Korean family is accepted.
    EXPECT_TRUE(holder->_font_Korean->family == "NanumSquareRound" ||
                holder->_font_Korean->family == "NanumGothic")
        << holder->_font_Korean->family;
    // A fallback logs an error, so an empty log shows that both fonts were really found.
    EXPECT_TRUE(log.entries.empty());
    // There is no fixture here to clear the scene, and a holder left behind could be picked up by
    // a later test.
    Scene::Clear();
}
}  // namespace
