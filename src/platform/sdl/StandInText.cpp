/*
 * Two constant tables of captions and font patterns, filled by position in the order of the
 * struct's fields, and a lookup that returns a reference to one, valid while the program runs.
 */
#include "platform/sdl/StandInText.h"

namespace {
constexpr StandInText kEnglish{
    "Leaderboard",
    "No scores yet",
    "Achievements",
    "No achievements yet",
    "unlocked",
    "Click or press Escape to close",
    "Tap to close",
    "Copied to clipboard",
    {"Comfortaa:bold", "DejaVu Sans:bold"},
};
constexpr StandInText kKorean{
    "리더보드",
    "아직 기록이 없어요",
    "업적",
    "아직 달성한 업적이 없어요",
    "달성",
    "클릭하거나 Esc를 누르면 닫혀요",
    "탭하면 닫혀요",
    "클립보드에 복사했어요",
    {"NanumSquareRound:bold", "NanumGothic:bold"},
};
}  // namespace

const StandInText& StandInText::For(SystemLanguage language) {
    return language == SystemLanguage::Korean ? kKorean : kEnglish;
}
