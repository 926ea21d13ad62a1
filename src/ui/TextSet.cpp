/*
 * Loads the interface texts for one language into static strings that other code reads directly.
 * Initialize picks the language once and runs two tables for it: the common texts inherited from
 * TextSet_Common, then this game's own. Both of this game's tables assign the same set of fields,
 * so running the other language later replaces each text and leaves no mixture behind. A text
 * added to one table has to be added to the other to keep that true.
 */
#include "ui/TextSet.h"

void TextSet::Initialize(SystemLanguage language) {
    // Only Korean is tested for, so a device language without a table of its own still gets the
    // full English set.
    if (language == SystemLanguage::Korean) {
        Initialize_CommonText_Korean();
        Initialize_Text_Korean();
    } else {
        Initialize_CommonText_English();
        Initialize_Text_English();
    }
}

void TextSet::Initialize_Text_Korean() {
    // The share sentence is split around the score because the game's name comes before the number
    // in Korean and after it in English. Neither half has a space at its inner end.
    _ShareScore_Message_Front = "PLIMBO에서";
    _ShareScore_Message_Rear = "점을 달성했어요. 함께 플레이해요~";
    _HowToPlay_Phase_1_1 =
        "탭을 하면 파란 공이 위아래로 이동합니다.\n\n이동 중에는 방향을 바꿀 수 없습니다.";
    _HowToPlay_Phase_2_1 = "붉은 공들은 자동으로 좌우로 이동합니다.";
    _HowToPlay_Phase_3_1 =
        "푸른 공이 위 아래에 도착하면 녹색 공이 생성됩니다.\n\n푸른 공의 수가 많을수록 더 많은 "
        "녹색 공이 생성됩니다.";
    _HowToPlay_Phase_4_1 = "붉은 공이 좌우에 도착하면 붉은 공이 생성됩니다.";
    _HowToPlay_Phase_4_2 = "붉은 공의 수가 많을수록 더 많은 붉은 공이 생성됩니다.";
    _HowToPlay_Phase_5_1 = "작거나 같은 숫자의 공을 획득해\n성장할 수 있습니다.";
    _HowToPlay_Phase_6_1 = "큰 숫자의 공과는 부딪히지 마세요.\n흡수당해 게임이 종료됩니다.";
    _HowToPlay_Phase_7_1 = "최고 점수에 도전해보세요!";
    _Settings_Title = "설정";
    _Settings_Sound = "소리";
    _Settings_Colors = "색상";
    _Settings_Motion = "움직임 줄이기";
    _Settings_Vibration = "진동";
    _Settings_On = "켜짐";
    _Settings_Off = "꺼짐";
    _Settings_Colors_Standard = "기본";
    _Settings_Colors_Safe = "색맹 모드";
}

void TextSet::Initialize_Text_English() {
    _ShareScore_Message_Front = "I got";
    _ShareScore_Message_Rear = "score on PLIMBO. Let's play with me!";
    _HowToPlay_Phase_1_1 =
        "Tap to move blue balls up & down.\n\nCannot change direction when balls are moving.";
    _HowToPlay_Phase_2_1 = "Red balls are automatically move to the left & right.";
    // Adjacent literals join into one string, so the space after "The" is what keeps it apart from
    // "more".
    _HowToPlay_Phase_3_1 =
        "When blue balls reach to the upside or downside,\ngreen balls will be created.\n\nThe "
        "more numbers of blue balls\nwill create more numbers of green balls.";
    _HowToPlay_Phase_4_1 =
        "When red balls reach to the leftside or rightside,\nother red balls will be created.";
    _HowToPlay_Phase_4_2 = "The more numbers of red balls\nwill create more numbers of red balls.";
    _HowToPlay_Phase_5_1 = "You can grow up\nby getting other balls of lower or same number.";
    _HowToPlay_Phase_6_1 = "Avoid bigger number ball.\nYou will be absorbed and game over.";
    _HowToPlay_Phase_7_1 = "Challenge\nto make your high score!";
    _Settings_Title = "SETTINGS";
    _Settings_Sound = "Sound";
    _Settings_Colors = "Colors";
    _Settings_Motion = "Reduce motion";
    _Settings_Vibration = "Vibration";
    _Settings_On = "ON";
    _Settings_Off = "OFF";
    _Settings_Colors_Standard = "Standard";
    _Settings_Colors_Safe = "Color-blind safe";
}
