/*
 * Fills the shared texts, such as menu entries, score captions and the rating and Facebook
 * requests, through one setter call for each text. The Korean and English tables call the same
 * setters in the same order, so either one fully replaces the other and the two can be compared
 * side by side. A new common text needs a call in both, or it keeps its earlier value in the
 * language that lacks it.
 */
#include "ui/TextSet_Common.h"
#include "engine/startstate.h"

void TextSet_Common::Initialize_CommonText_Korean() {
    Set_VisitFacebook("페이스북 방문하기");
    Set_Rating("평점과 리뷰 남기기");
    Set_Share("친구에게 소개하기");
    Set_OtherGames("다른 게임 확인하기");
    Set_NewGameArrival("새 게임이 도착했어요!");
    Set_Play("시작");
    Set_ShareMessage("함께 플레이해요~");
    Set_Catalogue_Title("신작 출시");
    Set_Catalogue_Popular("인기순");
    Set_Catalogue_Recent("최신순");
    Set_Catalogue_SlotState_Installed("실행");
    Set_Catalogue_SlotState_NotInstalled("받기");
    Set_NewCatalogue("NEW!");
    Set_Loading("로딩중");
    // The trailing space belongs to the text: it separates the colon from a number appended
    // directly after it.
    Set_Record_Title("최고기록 : ");
    Set_Score_Title("현재점수 : ");
    Set_HowToPlay_Title("게임 방법");
    Set_GameOver_Title("게임오버");
    Set_FinalScore("최종점수");
    Set_NewRecord("신기록 달성!");
    Set_ShareSnapShot("스냅샷 공유");
    Set_ShareScore("점수 공유");
    Set_PostingScore("리더보드에 등록");
    Set_BackToTitle("메인화면으로");
    Set_ResetWarning("(게임이 처음부터 시작됩니다.)");
    Set_Resume("계속하기");
    Set_Quit("나가기");
    Set_Yes("네");
    Set_No("아니오");
    Set_Close("닫기");
    Set_RequestRating_Title("평점을 남겨주세요.");
    Set_RequestRating_Comment("우리는 모든 평점과 리뷰를 확인합니다.");
    // The request pop-ups have their own answers, apart from Set_Yes and Set_No, even where the
    // words are the same, so either can be reworded alone.
    Set_RequestRating_Yes("네");
    Set_RequestRating_Later("나중에");
    Set_RequestRating_No("아니오");
    Set_RequestFacebook_Title("페이스북을 방문해주세요.");
    Set_RequestFacebook_Comment("우리는 매월 게임을 출시하고 있습니다.");
    Set_RequestFacebook_Yes("네");
    Set_RequestFacebook_Later("나중에");
    Set_RequestFacebook_No("아니오");
}

void TextSet_Common::Initialize_CommonText_English() {
    Set_VisitFacebook("Find Us on Facebook");
    Set_Rating("Rate and Comment");
    Set_Share("Share with Friends");
    Set_OtherGames("Enjoy Other Games");
    Set_NewGameArrival("New Game Arrival!");
    Set_Play("PLAY");
    Set_ShareMessage("Let's play together!");
    Set_Catalogue_Title("NEW ARRIVAL");
    Set_Catalogue_Popular("POPULAR");
    Set_Catalogue_Recent("RECENT");
    // The English slot texts contain a line break and the Korean ones do not, so a slot has to
    // suit both forms.
    Set_Catalogue_SlotState_Installed("PLAY\nNOW");
    Set_Catalogue_SlotState_NotInstalled("FREE\nGET");
    Set_NewCatalogue("NEW!");
    Set_Loading("Loading");
    Set_Record_Title("RECORD : ");
    Set_Score_Title("SCORE : ");
    Set_HowToPlay_Title("HOW TO PLAY");
    Set_GameOver_Title("GAME OVER");
    Set_FinalScore("Final Score");
    Set_NewRecord("New Record!");
    Set_ShareSnapShot("Share SnapShot");
    Set_ShareScore("Share Score");
    Set_PostingScore("Post to Leaderboard");
    Set_BackToTitle("BACK TO TITLE");
    Set_ResetWarning("(Game will be reset.)");
    Set_Resume("RESUME");
    Set_Quit("QUIT?");
    Set_Yes("YES");
    Set_No("NO");
    Set_Close("CLOSE");
    Set_RequestRating_Title("WILL YOU RATE US?");
    Set_RequestRating_Comment("We chack\nall of your rate and comment.");
    Set_RequestRating_Yes("YES");
    Set_RequestRating_Later("Later");
    Set_RequestRating_No("No");
    Set_RequestFacebook_Title("LIKE US ON FACEBOOK");
    Set_RequestFacebook_Comment("We release game every month.");
    Set_RequestFacebook_Yes("YES");
    Set_RequestFacebook_Later("Later");
    Set_RequestFacebook_No("No");
}

// Initialising this constant is what makes the call: Keep receives the texts during static
// initialisation, with no start-up code having to ask for it.
const bool TextSet_Common::_startStateRegistered = StartState::Keep(texts);
