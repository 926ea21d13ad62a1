// The site's font list: the families the game asks for resolve to the packed files, the style
// a family lacks is synthesised, and a broken line costs only itself.
#include <gtest/gtest.h>

#include "platform/web/FontFileTable.h"

namespace {

// Fields are split by tabs, as a family name may contain a space. Bold stands before regular for
// Comfortaa, so a plain request cannot pass by taking the first match, and the last line ends in
// \r\n to show that the \r does not stick to the file name.
const char* const kList =
    "# family\tstyle\tfile\n"
    "Comfortaa\tbold\t/fonts/Comfortaa-Bold.ttf\n"
    "Comfortaa\tregular\t/fonts/Comfortaa-Regular.ttf\n"
    "NanumSquareRound\tbold\t/fonts/NanumSquareRoundB.ttf\n"
    "Material Icons\tregular\t/fonts/MaterialIcons-Regular.ttf\r\n";

TEST(FontFileTableTest, APatternFindsItsFamilysClosestFace) {
    const FontFileTable table = FontFileTable::Parse(kList);
    struct Case {
        const char* pattern;
        const char* file;  // nullptr: not found
    };
    // The family is matched without regard to case and has to exist: an unknown one is not
    // replaced by another. The style only picks among the family's faces, so bold italic settles
    // for bold and a plain NanumSquareRound gets its bold face.
    const Case cases[] = {
        {"Comfortaa:bold", "/fonts/Comfortaa-Bold.ttf"},
        {"Comfortaa", "/fonts/Comfortaa-Regular.ttf"},
        {"comfortaa:Bold", "/fonts/Comfortaa-Bold.ttf"},
        {"Comfortaa:bold:italic", "/fonts/Comfortaa-Bold.ttf"},
        {"NanumSquareRound:bold", "/fonts/NanumSquareRoundB.ttf"},
        {"NanumSquareRound", "/fonts/NanumSquareRoundB.ttf"},  // its only face
        {"Material Icons", "/fonts/MaterialIcons-Regular.ttf"},
        {"NanumGothic:bold", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<Font> font = table.Find(c.pattern);
        if (c.file == nullptr) {
            EXPECT_FALSE(font.has_value()) << c.pattern;
        } else {
            // Stops the test here, as the next line reads through the optional.
            ASSERT_TRUE(font.has_value()) << c.pattern;
            EXPECT_EQ(font->file, c.file) << c.pattern;
        }
    }
    ASSERT_TRUE(table.Any().has_value());
    EXPECT_EQ(table.Any()->family, "Comfortaa");
}

TEST(FontFileTableTest, AStyleTheFamilyLacksIsSynthesised) {
    const FontFileTable table = FontFileTable::Parse(kList);
    // Read without a check, as the previous test shows that these three patterns resolve.
    const Font regular = *table.Find("Comfortaa");
    const Font bold = *table.Find("Comfortaa:bold");
    const Font nanum = *table.Find("NanumSquareRound:bold");
    struct Case {
        // Refers to the fonts above, which outlive the table of cases.
        const Font& font;
        FontStyle style;
        FontFace face;
    };
    // A face from the list is preferred: regular asked for bold switches to the bold file with no
    // flag set. No face here is italic, so an italic request keeps the upright file and sets the
    // last flag. A font that is bold already stays bold when asked for the normal style.
    const Case cases[] = {
        {regular, FontStyle::Normal, {"/fonts/Comfortaa-Regular.ttf", 0, false, false}},
        {bold, FontStyle::Normal, {"/fonts/Comfortaa-Bold.ttf", 0, false, false}},
        {regular, FontStyle::Bold, {"/fonts/Comfortaa-Bold.ttf", 0, false, false}},
        {bold, FontStyle::Bold, {"/fonts/Comfortaa-Bold.ttf", 0, false, false}},
        {regular, FontStyle::Italic, {"/fonts/Comfortaa-Regular.ttf", 0, false, true}},
        {bold, FontStyle::BoldAndItalic, {"/fonts/Comfortaa-Bold.ttf", 0, false, true}},
        {nanum, FontStyle::Bold, {"/fonts/NanumSquareRoundB.ttf", 0, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.Styled(c.font, c.style), c.face)
            << c.font.file << " style " << static_cast<int>(c.style);
    }
}

TEST(FontFileTableTest, ABrokenLineIsSkippedAndTheRestKept) {
    const FontFileTable table = FontFileTable::Parse(
        "Comfortaa\tbold\n"                 // no file
        "Comfortaa\theavy\t/fonts/x.ttf\n"  // unknown style
        "\n"
        "Material Icons\tregular\t/fonts/m.ttf"  // no final line break
    );
    // Of the four lines only the last is whole. The count is asserted first because the next line
    // indexes the list.
    ASSERT_EQ(table.entries().size(), 1u);
    EXPECT_EQ(table.entries()[0].family, "Material Icons");
    // An empty list is no error; it simply has no face to offer.
    EXPECT_FALSE(FontFileTable::Parse("").Any().has_value());
}

}  // namespace
