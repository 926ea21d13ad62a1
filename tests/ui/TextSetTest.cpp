// Both text tables, key by key. Each language is initialised over the other one, so a text an
// initialiser forgets keeps the other language's value and shows up here.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/TextKeys.h"
#include "ui/TextSet.h"

namespace {

// One row of an expected table. Both views point at string literals, which live as long as the
// program, so rows own nothing and are cheap to copy.
struct Text {
    std::string_view name;
    std::string_view expected;
};

// Rows must stand in the order of AllTextKeys(), because row i is checked against key i. A new key
// needs a row at the same position here and in kKorean. Texts are compared character for
// character, including line breaks and trailing spaces: "RECORD : " without its last space would
// fail. Neighbouring literals in a row are joined into one text, so "The more " keeps its space
// before "numbers".
const std::vector<Text> kEnglish = {
    {"_VisitFacebook", "Find Us on Facebook"},
    {"_Rating", "Rate and Comment"},
    {"_Share", "Share with Friends"},
    {"_OtherGames", "Enjoy Other Games"},
    {"_NewGameArrival", "New Game Arrival!"},
    {"_Play", "PLAY"},
    {"_ShareMessage", "Let's play together!"},
    {"_Catalogue_Title", "NEW ARRIVAL"},
    {"_Catalogue_Popular", "POPULAR"},
    {"_Catalogue_Recent", "RECENT"},
    {"_Catalogue_SlotState_Installed", "PLAY\nNOW"},
    {"_Catalogue_SlotState_NotInstalled", "FREE\nGET"},
    {"_NewCatalogue", "NEW!"},
    {"_Loading", "Loading"},
    {"_Record_Title", "RECORD : "},
    {"_Score_Title", "SCORE : "},
    {"_HowToPlay_Title", "HOW TO PLAY"},
    {"_GameOver_Title", "GAME OVER"},
    {"_FinalScore", "Final Score"},
    {"_NewRecord", "New Record!"},
    {"_ShareSnapShot", "Share SnapShot"},
    {"_ShareScore", "Share Score"},
    {"_PostingScore", "Post to Leaderboard"},
    {"_BackToTitle", "BACK TO TITLE"},
    {"_ResetWarning", "(Game will be reset.)"},
    {"_Resume", "RESUME"},
    {"_Quit", "QUIT?"},
    {"_Yes", "YES"},
    {"_No", "NO"},
    {"_Close", "CLOSE"},
    {"_RequestRating_Title", "WILL YOU RATE US?"},
    {"_RequestRating_Comment", "We chack\nall of your rate and comment."},
    {"_RequestRating_Yes", "YES"},
    {"_RequestRating_Later", "Later"},
    {"_RequestRating_No", "No"},
    {"_RequestFacebook_Title", "LIKE US ON FACEBOOK"},
    {"_RequestFacebook_Comment", "We release game every month."},
    {"_RequestFacebook_Yes", "YES"},
    {"_RequestFacebook_Later", "Later"},
    {"_RequestFacebook_No", "No"},
    {"_ShareScore_Message_Front", "I got"},
    {"_ShareScore_Message_Rear", "score on PLIMBO. Let's play with me!"},
    {"_HowToPlay_Phase_1_1",
     "Tap to move blue balls up & down.\n\nCannot change direction when balls are moving."},
    {"_HowToPlay_Phase_2_1", "Red balls are automatically move to the left & right."},
    {"_HowToPlay_Phase_3_1",
     "When blue balls reach to the upside or downside,\ngreen balls will be created.\n\nThe more "
     "numbers of blue balls\nwill create more numbers of green balls."},
    {"_HowToPlay_Phase_3_2", ""},
    {"_HowToPlay_Phase_4_1",
     "When red balls reach to the leftside or rightside,\nother red balls will be created."},
    {"_HowToPlay_Phase_4_2",
     "The more numbers of red balls\nwill create more numbers of red balls."},
    {"_HowToPlay_Phase_5_1", "You can grow up\nby getting other balls of lower or same number."},
    {"_HowToPlay_Phase_6_1", "Avoid bigger number ball.\nYou will be absorbed and game over."},
    {"_HowToPlay_Phase_7_1", "Challenge\nto make your high score!"},
    {"_Settings_Title", "SETTINGS"},
    {"_Settings_Sound", "Sound"},
    {"_Settings_Colors", "Colors"},
    {"_Settings_Motion", "Reduce motion"},
    {"_Settings_Vibration", "Vibration"},
    {"_Settings_On", "ON"},
    {"_Settings_Off", "OFF"},
    {"_Settings_Colors_Standard", "Standard"},
    {"_Settings_Colors_Safe", "Color-blind safe"},
};

// Same names in the same order as kEnglish, since both tables are checked against the one key
// list. A text that is not translated still needs its row, as "_NewCatalogue" shows with "NEW!" in
// both.
const std::vector<Text> kKorean = {
    {"_VisitFacebook", "페이스북 방문하기"},
    {"_Rating", "평점과 리뷰 남기기"},
    {"_Share", "친구에게 소개하기"},
    {"_OtherGames", "다른 게임 확인하기"},
    {"_NewGameArrival", "새 게임이 도착했어요!"},
    {"_Play", "시작"},
    {"_ShareMessage", "함께 플레이해요~"},
    {"_Catalogue_Title", "신작 출시"},
    {"_Catalogue_Popular", "인기순"},
    {"_Catalogue_Recent", "최신순"},
    {"_Catalogue_SlotState_Installed", "실행"},
    {"_Catalogue_SlotState_NotInstalled", "받기"},
    {"_NewCatalogue", "NEW!"},
    {"_Loading", "로딩중"},
    {"_Record_Title", "최고기록 : "},
    {"_Score_Title", "현재점수 : "},
    {"_HowToPlay_Title", "게임 방법"},
    {"_GameOver_Title", "게임오버"},
    {"_FinalScore", "최종점수"},
    {"_NewRecord", "신기록 달성!"},
    {"_ShareSnapShot", "스냅샷 공유"},
    {"_ShareScore", "점수 공유"},
    {"_PostingScore", "리더보드에 등록"},
    {"_BackToTitle", "메인화면으로"},
    {"_ResetWarning", "(게임이 처음부터 시작됩니다.)"},
    {"_Resume", "계속하기"},
    {"_Quit", "나가기"},
    {"_Yes", "네"},
    {"_No", "아니오"},
    {"_Close", "닫기"},
    {"_RequestRating_Title", "평점을 남겨주세요."},
    {"_RequestRating_Comment", "우리는 모든 평점과 리뷰를 확인합니다."},
    {"_RequestRating_Yes", "네"},
    {"_RequestRating_Later", "나중에"},
    {"_RequestRating_No", "아니오"},
    {"_RequestFacebook_Title", "페이스북을 방문해주세요."},
    {"_RequestFacebook_Comment", "우리는 매월 게임을 출시하고 있습니다."},
    {"_RequestFacebook_Yes", "네"},
    {"_RequestFacebook_Later", "나중에"},
    {"_RequestFacebook_No", "아니오"},
    {"_ShareScore_Message_Front", "PLIMBO에서"},
    {"_ShareScore_Message_Rear", "점을 달성했어요. 함께 플레이해요~"},
    {"_HowToPlay_Phase_1_1",
     "탭을 하면 파란 공이 위아래로 이동합니다.\n\n이동 중에는 방향을 바꿀 수 없습니다."},
    {"_HowToPlay_Phase_2_1", "붉은 공들은 자동으로 좌우로 이동합니다."},
    {"_HowToPlay_Phase_3_1",
     "푸른 공이 위 아래에 도착하면 녹색 공이 생성됩니다.\n\n푸른 공의 수가 많을수록 더 많은 녹색 "
     "공이 생성됩니다."},
    {"_HowToPlay_Phase_3_2", ""},
    {"_HowToPlay_Phase_4_1", "붉은 공이 좌우에 도착하면 붉은 공이 생성됩니다."},
    {"_HowToPlay_Phase_4_2", "붉은 공의 수가 많을수록 더 많은 붉은 공이 생성됩니다."},
    {"_HowToPlay_Phase_5_1", "작거나 같은 숫자의 공을 획득해\n성장할 수 있습니다."},
    {"_HowToPlay_Phase_6_1", "큰 숫자의 공과는 부딪히지 마세요.\n흡수당해 게임이 종료됩니다."},
    {"_HowToPlay_Phase_7_1", "최고 점수에 도전해보세요!"},
    {"_Settings_Title", "설정"},
    {"_Settings_Sound", "소리"},
    {"_Settings_Colors", "색상"},
    {"_Settings_Motion", "움직임 줄이기"},
    {"_Settings_Vibration", "진동"},
    {"_Settings_On", "켜짐"},
    {"_Settings_Off", "꺼짐"},
    {"_Settings_Colors_Standard", "기본"},
    {"_Settings_Colors_Safe", "색맹 모드"},
};

// One run of the parameterised test: the language to check, the one to load before it, and the
// table it must end up with.
struct LanguageCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* label;
    SystemLanguage language;
    // Must be a language with a different table. Japanese expects the English texts, so it is
    // loaded over Korean; loaded over English, a forgotten text would already hold the right value
    // and go unnoticed.
    SystemLanguage other;  // initialised first, to catch texts left over from it
    // Points at one of the tables above, so copying a case does not copy its rows.
    const std::vector<Text>* table;
};

// Only carries the parameter. There is no shared set-up, so each test chooses the language itself
// and does not depend on what an earlier one left in TextSet.
class TextSetLanguageTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(TextSetLanguageTest, EveryTextIsTheLanguagesExactText) {
    const LanguageCase& c = GetParam();
    // The order matters: the second call must overwrite each text the first one set.
    TextSet::Initialize(c.other);
    TextSet::Initialize(c.language);
    const std::vector<TextKey>& keys = AllTextKeys();
    // Stops the test on a mismatch, because the loop takes its bound from keys and indexes the
    // table with it: a shorter table would be read past its end, and a longer one would have rows
    // that are never checked.
    ASSERT_EQ(c.table->size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        const Text& text = (*c.table)[i];
        SCOPED_TRACE(text.name);
        // A missing or swapped row puts the names out of step, and comparing texts from there on
        // would only report noise, so the first mismatch ends the test.
        ASSERT_EQ(text.name, keys[i].name);
        // Does not stop the loop, so one run reports all the wrong texts, each with its key from
        // the trace.
        EXPECT_EQ(keys[i].Read(), text.expected);
    }
}

// Korean is the only case with its own table; Japanese, Chinese and an unknown language must all
// fall back to the English texts. The closing lambda names each run after its label, as in
// EveryTextIsTheLanguagesExactText/Korean.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextSetLanguageTest,
    testing::Values(
        LanguageCase{"Korean", SystemLanguage::Korean, SystemLanguage::English, &kKorean},
        LanguageCase{"English", SystemLanguage::English, SystemLanguage::Korean, &kEnglish},
        LanguageCase{"Japanese", SystemLanguage::Japanese, SystemLanguage::Korean, &kEnglish},
        LanguageCase{"Chinese", SystemLanguage::Chinese, SystemLanguage::Korean, &kEnglish},
        LanguageCase{"Unknown", SystemLanguage::Unknown, SystemLanguage::Korean, &kEnglish}),
    [](const testing::TestParamInfo<LanguageCase>& param) { return param.param.label; });

// The Korean texts must reach the labels as UTF-8, whatever the compiler's source charset.
TEST(TextSetTest, KoreanTextsAreUtf8) {
    TextSet::Initialize(SystemLanguage::Korean);
    // The expected text is spelled as bytes, three for each of the two syllables of "시작". A plain
    // literal here would pass through the compiler's charset just like the table's, and the two
    // could agree while both were in the wrong encoding.
    EXPECT_EQ(TextSet::_Play(), "\xEC\x8B\x9C\xEC\x9E\x91");
}

}  // namespace
