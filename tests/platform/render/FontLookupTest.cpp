// Fonts through fontconfig: the family asked for, or nothing.
#include <gtest/gtest.h>

#include <string>

#include "platform/font.h"

namespace {
// Fonts are looked up by a name of the form "family:style", and the family and file that come back
// are checked, so a substitute chosen by the system would fail. The tests need the Comfortaa and
// NanumSquareRound fonts installed. Files are compared by the end of their path, since the folder
// differs between systems.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(FontLookup, FindsTheFamilyAskedFor) {
    Font* bold = Font::Find("Comfortaa:bold");
    ASSERT_NE(bold, nullptr) << "fonts-comfortaa is not installed";
    EXPECT_EQ(bold->family, "Comfortaa");
    EXPECT_TRUE(EndsWith(bold->file, "Comfortaa-Bold.ttf")) << bold->file;
    // The same pointer must come back, not just an equal font.
    EXPECT_EQ(Font::Find("Comfortaa:bold"), bold);  // fonts live for the run

    Font* korean = Font::Find("NanumSquareRound");
    ASSERT_NE(korean, nullptr) << "fonts-nanum is not installed";
    EXPECT_EQ(korean->family, "NanumSquareRound");
}

TEST(FontLookup, AnotherFamilyIsNoAnswer) {
    // A null result leaves the choice of a substitute to the caller, who can turn to AnyFont.
    EXPECT_EQ(Font::Find("Plimbo Missing Sans"), nullptr);
    EXPECT_NE(Font::AnyFont(), nullptr);
}

TEST(FontLookup, BoldUsesTheFamilysBoldFaceAndSynthesisesWhatIsMissing) {
    Font* regular = Font::Find("Comfortaa:regular");
    ASSERT_NE(regular, nullptr);
    const FontFace& normal = Fonts::Styled(*regular, FontStyle::Normal);
    EXPECT_EQ(normal.file, regular->file);
    EXPECT_FALSE(normal.syntheticBold);

    const FontFace& bold = Fonts::Styled(*regular, FontStyle::Bold);
    EXPECT_TRUE(EndsWith(bold.file, "Comfortaa-Bold.ttf")) << bold.file;
    // The bold strokes come from a real bold file, so they must not be thickened again.
    EXPECT_FALSE(bold.syntheticBold);

    // Comfortaa has no italic face: the slant is made by the rasteriser.
    const FontFace& italic = Fonts::Styled(*regular, FontStyle::Italic);
    EXPECT_EQ(italic.file, regular->file);
    EXPECT_TRUE(italic.syntheticItalic);
}
}  // namespace
