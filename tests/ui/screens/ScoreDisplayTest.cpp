// The score display: which best the record line shows and in what color, the two-decimal
// numbers, and the score value kept in one column with the record value.
#include <string>

#include "ScreensFixture.h"
#include "app/Main.h"
#include "platform/font.h"
#include "scene/ScoreTemplate.h"
#include "services/StringUtil.h"
#include "ui/GUIController_Imp.h"
#include "ui/GUI_Score.h"

namespace {

bool SameColor(Color a, Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

class ScoreDisplayTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        score = BuildScoreDisplay(guiRoot());
        // The controller hands every shown label the chosen font; any font measures here.
        for (UILabel* label : UIFindActive<UILabel>(*root)) {
            label->font = &font;
        }
        score->Initialize();
    }
    void ExpectRecordLine(const std::string& text, Color color) const {
        EXPECT_EQ(score->_label_Record_Value->text, text);
        EXPECT_TRUE(SameColor(score->_label_Record_Value->color, color));
        EXPECT_TRUE(SameColor(score->_label_Record_Title->color, color));
    }

    Font font;
    GUI_Score* score = nullptr;
};

TEST_F(ScoreDisplayTest, InitializeSetsTheCaptionsInTheFrameColor) {
    EXPECT_EQ(score->_label_Record_Title->text, "RECORD : ");
    EXPECT_EQ(score->_label_Score_Title->text, "SCORE : ");
    EXPECT_TRUE(SameColor(score->_label_Score_Value->color, ColorSet::_Color_ButtonFrame()));
}

TEST_F(ScoreDisplayTest, ResetShowsTheSavedBestAndZero) {
    UserData::Set_Score_Best(41.5f);
    score->UpdateScore(50.0f, 8.5f, true);
    score->Reset();
    ExpectRecordLine("41.50", ColorSet::_Color_ButtonFrame());
    EXPECT_EQ(score->_label_Score_Value->text, "0.00");
    EXPECT_TRUE(score->_label_List.empty());
    EXPECT_TRUE(score->_thread_Director_List.IsEmpty());
}

// The record flag comes from the flow: strictly above the best during play, at least the best
// when a saved game is continued. Both go through the interface's controller.
class NewRecordRuleTest : public ScoreDisplayTest {
protected:
    void SetUp() override {
        ScoreDisplayTest::SetUp();
        GameObject* object = GameObject::Create("Main");
        main = object->AddComponent<Main>();
        gui = object->AddComponent<GUIController_Imp>();
        gui->_score = score;
        main->_gui = gui;
        Main::_main = main;
        UserData::Set_Score_Best(12.0f);
        score->Reset();
    }
    void TearDown() override {
        Main::_main = nullptr;
        ScoreDisplayTest::TearDown();
    }

    Main* main = nullptr;
    GUIController_Imp* gui = nullptr;
};

TEST_F(NewRecordRuleTest, DuringPlayOnlyAScoreAboveTheBestIsARecord) {
    struct Case {
        float score;
        const char* record;
        bool green;
    };
    const Case cases[] = {
        {11.99f, "12.00", false},
        {12.0f, "12.00", false},
        {12.01f, "12.01", true},
        {100.0f, "100.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Main::Callback_ScoreChange(c.score, 1.0f);
        ExpectRecordLine(c.record, c.green ? ColorSet::_Color_TextStrongGreen()
                                           : ColorSet::_Color_ButtonFrame());
        EXPECT_EQ(score->_label_Score_Value->text, StringUtil::SetCipher(c.score, 2));
    }
}

TEST_F(NewRecordRuleTest, AContinuedScoreEqualToTheBestIsARecord) {
    // What the flow passes after the enter of a continued game: a change of 0 and "at least".
    const float stored = 12.0f;
    gui->UpdateScore(stored, 0.0f, stored >= UserData::_Score_Best());
    ExpectRecordLine("12.00", ColorSet::_Color_TextStrongGreen());
    EXPECT_EQ(score->_label_Score_Value->text, "12.00");
}

TEST_F(ScoreDisplayTest, TheScoreValueEndsWhereTheRecordValueEnds) {
    const float recordLeft = score->_label_Record_Value->transform().localPosition.x;
    UserData::Set_Score_Best(7.0f);
    score->Reset();
    const float narrowEnd = score->_label_Score_Value->transform().localPosition.x;
    EXPECT_FLOAT_EQ(narrowEnd, recordLeft + score->_label_Record_Value->laidOutWidth());
    EXPECT_FLOAT_EQ(score->_label_Score_Value->transform().localPosition.y,
                    score->_label_Score_Title->transform().localPosition.y);

    score->UpdateScore(123456.0f, 1.0f, true);
    const float wideEnd = score->_label_Score_Value->transform().localPosition.x;
    EXPECT_GT(wideEnd, narrowEnd);
    EXPECT_FLOAT_EQ(wideEnd, recordLeft + score->_label_Record_Value->laidOutWidth());
}

}  // namespace
