/*
 * Picks one of two fixed text tables by language, English for all but Korean; the entries are
 * positional, so their order must follow the fields of OnlineText.
 */
#include "platform/sdl/OnlineText.h"

namespace {
constexpr OnlineText kEnglish{
    "All time",
    "Today",
    "This week",
    "Loading…",
    "Offline: the scores of this device",
    "No online service: the scores of this device",
    "being checked",
    "You",
};
constexpr OnlineText kKorean{
    "전체",
    "오늘",
    "이번 주",
    "불러오는 중…",
    "오프라인: 이 기기의 기록",
    "온라인 서비스 없음: 이 기기의 기록",
    "확인 중",
    "나",
};
}  // namespace

const OnlineText& OnlineText::For(SystemLanguage language) {
    return language == SystemLanguage::Korean ? kKorean : kEnglish;
}
