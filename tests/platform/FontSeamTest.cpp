// The font seam keeps every answer of the installed finder for the run; without a finder no
// font is found and every asked style is synthesised.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/font.h"

namespace {
// Knows the families "Seam Sans" and "Seam Serif" and counts what it is asked.
class CountingFinder : public FontFinder {
public:
    std::optional<Font> Find(const std::string& pattern) override {
        ++finds[pattern];
        const std::string family = pattern.substr(0, pattern.find(':'));
        if (family != "Seam Sans" && family != "Seam Serif") {
            return std::nullopt;
        }
        return Font{family, family + ".ttf", 0};
    }
    std::optional<Font> Any() override {
        ++anys;
        return Font{"Seam Sans", "Seam Sans.ttf", 0};
    }
    // "Seam Serif" has a bold face of its own; "Seam Sans" is found as its bold face.
    FontFace Styled(const Font& font, FontStyle style) override {
        ++styles;
        if (font.family == "Seam Sans") {
            return {font.file, font.faceIndex, false, false};
        }
        return {font.file + (style == FontStyle::Bold ? "#bold" : ""), 1, false, false};
    }

    std::map<std::string, int> finds;
    int anys = 0;
    int styles = 0;
};

class FontSeamTest : public ::testing::Test {
protected:
    void SetUp() override { Fonts::Install(&finder); }
    // The seam's start state; nothing else in this program draws text.
    void TearDown() override { Fonts::Install(nullptr); }

    CountingFinder finder;
};

TEST_F(FontSeamTest, EachPatternIsAskedOnceMissesIncluded) {
    Font* sans = Font::Find("Seam Sans:bold");
    ASSERT_NE(sans, nullptr);
    EXPECT_EQ(sans->family, "Seam Sans");
    EXPECT_EQ(Font::Find("Seam Sans:bold"), sans);
    EXPECT_NE(Font::Find("Seam Sans"), sans);  // another pattern, another answer
    EXPECT_EQ(Font::Find("Seam Missing"), nullptr);
    EXPECT_EQ(Font::Find("Seam Missing"), nullptr);
    EXPECT_EQ(finder.finds, (std::map<std::string, int>{
                                {"Seam Sans:bold", 1}, {"Seam Sans", 1}, {"Seam Missing", 1}}));

    Font* any = Font::AnyFont();
    EXPECT_EQ(Font::AnyFont(), any);
    EXPECT_EQ(finder.anys, 1);
}

TEST_F(FontSeamTest, EachFontAndStyleIsAskedOnceAndItsFaceStays) {
    Font* serif = Font::Find("Seam Serif");
    ASSERT_NE(serif, nullptr);
    const FontFace& bold = Fonts::Styled(*serif, FontStyle::Bold);
    Fonts::Styled(*serif, FontStyle::Normal);
    Fonts::Styled(*serif, FontStyle::Italic);
    EXPECT_EQ(&Fonts::Styled(*serif, FontStyle::Bold), &bold);
    EXPECT_EQ(bold.file, "Seam Serif.ttf#bold");
    EXPECT_EQ(finder.styles, 3);
}

// Bold stands out from normal even where the font itself is the family's bold face.
TEST_F(FontSeamTest, BoldOnABoldFaceIsDrawnHeavierStill) {
    Font* sans = Font::Find("Seam Sans:bold");
    Font* serif = Font::Find("Seam Serif");
    ASSERT_NE(sans, nullptr);
    ASSERT_NE(serif, nullptr);
    const struct {
        Font* font;
        FontStyle style;
        bool syntheticBold;
    } cases[] = {
        {sans, FontStyle::Normal, false},       {sans, FontStyle::Bold, true},
        {sans, FontStyle::BoldAndItalic, true}, {sans, FontStyle::Italic, false},
        {serif, FontStyle::Bold, false},  // its own bold face
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fonts::Styled(*c.font, c.style).syntheticBold, c.syntheticBold)
            << c.font->family << " " << static_cast<int>(c.style);
    }
}

TEST(FontSeamWithoutFinder, FindsNothingAndSynthesisesEveryStyle) {
    Fonts::Install(nullptr);
    EXPECT_EQ(Font::Find("Seam Nowhere:bold"), nullptr);
    const Font font{"Own", "own.ttf", 2};
    const struct {
        FontStyle style;
        FontFace face;
    } cases[] = {
        {FontStyle::Normal, {"own.ttf", 2, false, false}},
        {FontStyle::Bold, {"own.ttf", 2, true, false}},
        {FontStyle::Italic, {"own.ttf", 2, false, true}},
        {FontStyle::BoldAndItalic, {"own.ttf", 2, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fonts::Styled(font, c.style), c.face) << static_cast<int>(c.style);
    }
}
}  // namespace
