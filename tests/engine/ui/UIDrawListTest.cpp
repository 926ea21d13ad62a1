// What the interface draws and in which order, and how labels lay themselves out.
#include <gtest/gtest.h>

#include "engine/ui/UIFixture.h"
#include "platform/font.h"
#include "platform/sdl/render/UIDrawList.h"
#include "platform/sdl/render/UITextMeasure.h"

namespace {
class UIDrawListTest : public UITest {
protected:
    void TearDown() override {
        // The tests install measuring functions that capture their own locals or the fixture by
        // reference. UILabel holds the function statically, so it is dropped here before a later
        // test could call it with those gone.
        UILabel::SetTextMeasure({});
        UITest::TearDown();
    }
    UISprite* AddSprite(const char* name, int depth, Transform* parent = nullptr) {
        GameObject* object =
            GameObject::Create(name, parent != nullptr ? parent : &root->transform());
        auto* sprite = object->AddComponent<UISprite>();
        sprite->depth = depth;
        return sprite;
    }
    // Rebuilds the list on each call, so the names show the scene as it is now. Afterwards
    // list.items() holds the same build, and a test can go on to look at the items.
    std::vector<std::string> DrawnNames() {
        list.Build();
        std::vector<std::string> names;
        for (const UIDrawItem& item : list.items()) {
            names.push_back(item.widget->gameObject().name);
        }
        return names;
    }

    UIDrawList list;
    Font font;
};

TEST_F(UIDrawListTest, HigherDepthDrawsLaterAndTiesKeepCreationOrder) {
    AddSprite("C", 3);
    AddSprite("A1", 1);
    AddSprite("B", 2);
    AddSprite("A2", 1);
    GameObject* other = GameObject::Create("Other root");  // outside the UI root as well
    // Created last and outside the UI root, yet drawn first: the depth of -1 decides before
    // creation order does, and the list is not limited to one root. A1 and A2 share a depth and
    // keep their order although B was made between them.
    AddSprite("Z", -1, &other->transform());
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Z", "A1", "A2", "B", "C"}));
}

TEST_F(UIDrawListTest, HiddenClearAndEmptyWidgetsAreLeftOut) {
    UISprite* hidden = AddSprite("Hidden", 0);
    hidden->gameObject().SetActive(false);
    // This sprite is active itself; it is left out because its parent is not.
    AddSprite("Child of hidden", 0, &hidden->transform());
    AddSprite("Clear", 0)->alpha = 0.0f;
    AddSprite("Empty glyph", 0)->shape = UISprite::Shape::Glyph;
    // A label needs both a font and a text to be drawn, so each of these two lacks exactly one of
    // them.
    auto* noText = GameObject::Create("No text", &root->transform())->AddComponent<UILabel>();
    noText->font = &font;
    auto* noFont = GameObject::Create("No font", &root->transform())->AddComponent<UILabel>();
    noFont->text = "x";
    UISprite* shown = AddSprite("Shown", 0);
    shown->color = {1.0f, 0.5f, 0.0f, 0.5f};
    shown->alpha = 0.5f;
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Shown"}));
    // The color's own alpha and the widget's alpha multiply: 0.5 * 0.5 = 0.25. Either one at zero
    // makes a widget clear.
    EXPECT_FLOAT_EQ(list.items()[0].color.a, 0.25f);
}

TEST_F(UIDrawListTest, WorldMatrixCarriesTheRootScale) {
    root->transform().localScale = {0.5f, 0.5f, 0.5f};
    UISprite* sprite = AddSprite("S", 0);
    sprite->transform().localPosition = {200.0f, -100.0f, 0.0f};
    list.Build();
    // The translation sits in row 3 of the matrix, so m[3][0] is x and m[3][1] is y. The root's
    // scale of 0.5 halves both the offset, 200 to 100, and the sprite's own scale.
    const Matrix4x4& m = list.items()[0].world;
    EXPECT_FLOAT_EQ(m.m[3][0], 100.0f);
    EXPECT_FLOAT_EQ(m.m[3][1], -50.0f);
    EXPECT_FLOAT_EQ(m.m[0][0], 0.5f);
}

TEST_F(UIDrawListTest, LabelWidthFollowsItsTextAndFitsItsBox) {
    int measured = 0;
    // Each character counts as half the line height, so results can be worked out by hand: five
    // characters at size 40 are 5 * 20 = 100 units. The counter shows when a layout is really
    // done.
    UILabel::SetTextMeasure(
        [&measured](const Font&, FontStyle, const std::string& text, float lineHeight) {
            ++measured;
            return static_cast<float>(text.size()) * lineHeight * 0.5f;
        });
    auto* label = GameObject::Create("Value", &root->transform())->AddComponent<UILabel>();
    label->font = &font;
    label->fontSize = 40;
    label->text = "12.00";
    label->pivot = UIPivot::Left;
    EXPECT_FLOAT_EQ(label->laidOutWidth(), 100.0f);
    EXPECT_FLOAT_EQ(label->laidOutWidth(), 100.0f);
    EXPECT_EQ(measured, 1) << "an unchanged label is not measured again";
    // The corner is the lower left one, relative to the pivot. With the pivot at the left middle
    // of a 40-unit line it lies at x 0 and 20 below; at the top right it lies a full width and
    // height away.
    EXPECT_EQ(label->localCorner(), (Vector2{0.0f, -20.0f}));
    label->text = "128.00";
    EXPECT_FLOAT_EQ(label->laidOutWidth(), 120.0f);
    label->pivot = UIPivot::TopRight;
    EXPECT_EQ(label->localCorner(), (Vector2{-120.0f, -40.0f}));

    // The text is 120 wide, so a box of 60 gives a scale of 60 / 120 = 0.5. In a box of 200 the
    // scale stays at 1, because shrinking does not enlarge a text that already fits.
    label->overflow = UILabel::Overflow::ShrinkContent;
    label->width = 60;
    EXPECT_FLOAT_EQ(label->laidOutWidth(), 60.0f);
    EXPECT_FLOAT_EQ(label->contentScale(), 0.5f);
    label->width = 200;
    EXPECT_FLOAT_EQ(label->contentScale(), 1.0f);
}

// Every character 20 units wide at the 40-unit size of these labels, so widths are easy
// to count: a 100-unit rectangle holds five.
class UILabelLinesTest : public UIDrawListTest {
protected:
    // The base goes first because it restores the static state, and the measure and the label are
    // set up on top of that. The measure captures this fixture, which holds up because the
    // inherited TearDown removes it again.
    void SetUp() override {
        UIDrawListTest::SetUp();
        UILabel::SetTextMeasure(
            [this](const Font&, FontStyle, const std::string& text, float lineHeight) {
                ++measured;
                return static_cast<float>(text.size()) * lineHeight * 0.5f;
            });
        label = GameObject::Create("Lines", &root->transform())->AddComponent<UILabel>();
        label->font = &font;
        label->fontSize = 40;
    }
    std::vector<std::string> LineTexts() const {
        std::vector<std::string> texts;
        for (const UILabel::Line& line : label->lines()) {
            texts.emplace_back(label->LineText(line));
        }
        return texts;
    }

    int measured = 0;
    UILabel* label = nullptr;
};

TEST_F(UILabelLinesTest, BreaksWrapsAndSizes) {
    using Overflow = UILabel::Overflow;
    struct Case {
        const char* text;
        Overflow overflow;
        // Ignored under ResizeFreely, where the size follows the text: "one line" is 8 * 20 = 160
        // wide in spite of the 100 given here. The other two modes report this width as the size.
        int width;
        // For the even split, "aaaa bbbb cccc" would fit in 300 at 280 units but leave "dd" alone.
        // Still in two lines, the break moves back to give 180 and 140, the split with the
        // narrowest widest line.
        std::vector<std::string> lines;
        Vector2 size;
    };
    // One line is 40 tall; each further line adds the pitch of 50.
    const Case cases[] = {
        {"one line", Overflow::ResizeFreely, 100, {"one line"}, {160.0f, 40.0f}},
        {"", Overflow::ResizeFreely, 100, {""}, {0.0f, 40.0f}},
        {"first\nsecond", Overflow::ResizeFreely, 100, {"first", "second"}, {120.0f, 90.0f}},
        {"above\n\nbelow", Overflow::ShrinkContent, 100, {"above", "", "below"}, {100.0f, 140.0f}},
        {"last\n", Overflow::ResizeFreely, 100, {"last", ""}, {80.0f, 90.0f}},
        // Only WrapLines breaks at spaces.
        {"aaaa bbbb", Overflow::ShrinkContent, 100, {"aaaa bbbb"}, {100.0f, 40.0f}},
        {"aaaa bbbb cc", Overflow::WrapLines, 100, {"aaaa", "bbbb", "cc"}, {100.0f, 140.0f}},
        // Exactly the width still fits; the spaces at a break go with neither line.
        {"aa bb cc", Overflow::WrapLines, 100, {"aa bb", "cc"}, {100.0f, 90.0f}},
        {"aa   bb cc", Overflow::WrapLines, 100, {"aa", "bb cc"}, {100.0f, 90.0f}},
        {"aaaa bbbb\ncc", Overflow::WrapLines, 100, {"aaaa", "bbbb", "cc"}, {100.0f, 140.0f}},
        {"aa\n\nbb", Overflow::WrapLines, 100, {"aa", "", "bb"}, {100.0f, 140.0f}},
        {"unbreakable", Overflow::WrapLines, 100, {"unbreakable"}, {100.0f, 40.0f}},
        {"a unbreakable b", Overflow::WrapLines, 100, {"a", "unbreakable", "b"}, {100.0f, 140.0f}},
        {"  indented", Overflow::WrapLines, 400, {"  indented"}, {400.0f, 40.0f}},
        // Lines as even as their number allows: no short last word alone.
        {"aaaa bbbb cccc dd", Overflow::WrapLines, 300, {"aaaa bbbb", "cccc dd"}, {300.0f, 90.0f}},
        {"aa bb cc dd ee ff g",
         Overflow::WrapLines,
         360,
         {"aa bb cc", "dd ee ff g"},
         {360.0f, 90.0f}},
    };
    // One label serves all the cases, so each change of text, mode or width must also replace the
    // layout of the case before it.
    for (const Case& c : cases) {
        label->text = c.text;
        label->overflow = c.overflow;
        label->width = c.width;
        EXPECT_EQ(LineTexts(), c.lines) << c.text;
        // A word too wide for the line does not widen the box: "unbreakable" measures 220 units
        // and the size still reports 100.
        EXPECT_EQ(label->localSize(), c.size) << c.text;
        EXPECT_EQ(label->text, c.text) << "the text stays as given";
    }
}

TEST_F(UILabelLinesTest, OnlyAWordWiderThanTheLineShrinks) {
    label->overflow = UILabel::Overflow::WrapLines;
    label->width = 100;
    label->text = "aa unbreakable bb";
    const std::vector<UILabel::Line>& lines = label->lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(label->LineScale(lines[0]), 1.0f);
    // Eleven characters are 220 units in a line of 100, so this line alone is scaled by 100 / 220.
    // The printed width below stays at 220 because it is taken before scaling.
    EXPECT_FLOAT_EQ(label->LineScale(lines[1]), 100.0f / 220.0f);
    EXPECT_FLOAT_EQ(label->LineScale(lines[2]), 1.0f);
    EXPECT_FLOAT_EQ(label->printedWidth(), 220.0f);

    // ShrinkContent scales every line alike, by the widest one's fit.
    label->overflow = UILabel::Overflow::ShrinkContent;
    // The first line is 200 wide and needs 0.5 to fit in 100. The second is exactly 100 and would
    // fit unscaled, but gets the same 0.5.
    label->text = "aaaaaaaaaa\naaaaa";
    for (const UILabel::Line& line : label->lines()) {
        EXPECT_FLOAT_EQ(label->LineScale(line), 0.5f);
    }
}

// The block of lines sits on the pivot's row like a single line's rectangle would.
TEST_F(UILabelLinesTest, TheBlockIsPlacedByThePivot) {
    label->text = "a\nb\nc";
    label->lineSpacing = 1.5f;  // a pitch of 60: 40 + 2 * 60 tall
    struct Case {
        UIPivot pivot;
        Vector2 corner;
    };
    // Each line is one character, so the block is 20 wide and 160 tall. Centred, its lower left
    // corner is at -10, -80; hung from the top left it is the full 160 below; from the bottom
    // right it is 20 to the left.
    const Case cases[] = {
        {UIPivot::Center, {-10.0f, -80.0f}},
        {UIPivot::TopLeft, {0.0f, -160.0f}},
        {UIPivot::BottomRight, {-20.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        label->pivot = c.pivot;
        EXPECT_EQ(label->localCorner(), c.corner) << static_cast<int>(c.pivot);
    }
}

TEST_F(UILabelLinesTest, LayoutIsRedoneOnlyWhenSomethingItDependsOnChanges) {
    label->overflow = UILabel::Overflow::WrapLines;
    label->width = 100;
    label->text = "aaaa bbbb";
    label->lines();
    // How many measurements one layout takes is left open; the test only compares the count before
    // and after, so a different way of breaking lines does not upset it.
    const int once = measured;
    ASSERT_GT(once, 0);
    label->lines();
    label->localSize();
    label->printedWidth();
    EXPECT_EQ(measured, once) << "an unchanged label is not measured again";
    // "aaaa bbbb" is nine characters, 180 units, too wide for 100 but not for 400. The width
    // matters to wrapped lines, so this change has to bring a new layout.
    label->width = 400;
    EXPECT_EQ(label->lines().size(), 1u) << "a wider rectangle holds both words";
    EXPECT_GT(measured, once);

    label->overflow = UILabel::Overflow::ResizeFreely;
    label->lines();
    // Taken after the switch to ResizeFreely has been laid out, so the cost of the switch itself
    // is not blamed on the changes that follow.
    const int unwrapped = measured;
    label->width = 20;
    label->color = Color::black();
    label->lineSpacing = 2.0f;
    label->lines();
    EXPECT_EQ(measured, unwrapped) << "width, color and spacing do not change unwrapped lines";
    // A line spacing of 2 adds nothing to a single line, since the pitch only counts from the
    // second line on.
    EXPECT_EQ(label->localSize().y, 40.0f);
}

TEST_F(UIDrawListTest, RealFontsMeasureInProportionToTheSize) {
    Font* comfortaa = Font::Find("Comfortaa:bold");
    ASSERT_NE(comfortaa, nullptr) << "fonts-comfortaa is not installed";
    // Puts the real measure in place of the counted ones, and TearDown removes it like those. The
    // font is looked up first, so a machine without it stops at the message above.
    InstallUITextMeasure();
    const float narrow = UILabel::MeasureText(*comfortaa, FontStyle::Bold, "iiii", 56.0f);
    const float wide = UILabel::MeasureText(*comfortaa, FontStyle::Bold, "WWWW", 56.0f);
    const float big = UILabel::MeasureText(*comfortaa, FontStyle::Bold, "WWWW", 112.0f);
    // Checked on its own because a width of zero would let the next comparison pass without
    // meaning much.
    EXPECT_GT(narrow, 0.0f);
    EXPECT_GT(wide, 2.0f * narrow);
    // Twice the size should give twice the width; the tenth of tolerance leaves room for real
    // glyph widths that do not scale exactly.
    EXPECT_NEAR(big, 2.0f * wide, 0.1f * wide);
}
}  // namespace

namespace {
TEST_F(UIDrawListTest, FindActiveSkipsHiddenBranches) {
    GameObject* screenObject = GameObject::Create("Screen", &root->transform());
    screenObject->AddComponent<UILabel>();
    GameObject* shown = GameObject::Create("Shown", &screenObject->transform());
    auto* shownLabel = shown->AddComponent<UILabel>();
    GameObject* hidden = GameObject::Create("Hidden", &screenObject->transform());
    hidden->AddComponent<UILabel>();
    GameObject::Create("Under hidden", &hidden->transform())->AddComponent<UILabel>();
    hidden->SetActive(false);
    const std::vector<UILabel*> labels = UIFindActive<UILabel>(*screenObject);
    // The object the search starts from counts too, and comes before its children, so the screen's
    // label is at 0 and the shown one at 1. The label under the hidden object is active itself but
    // is skipped with its branch.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], shownLabel);
    // The starting object is tested as well: once it is hidden nothing is found, although the
    // child "Shown" is still active itself.
    screenObject->SetActive(false);
    EXPECT_TRUE(UIFindActive<UILabel>(*screenObject).empty());
}
}  // namespace
