/*
 * Picks each notice's wording at the call: Korean text for SystemLanguage::Korean, English for any
 * other value. Nothing is stored, so these texts do not depend on TextSet::Initialize having run.
 */
#include "ui/NoticeText.h"

namespace NoticeText {

std::string NoAddress(SystemLanguage language) {
    return language == SystemLanguage::Korean ? "이 버전에는 연결된 페이지가 없어요"
                                              : "This version has no page to open here";
}

std::string SaveFailed(SystemLanguage language) {
    return language == SystemLanguage::Korean ? "진행 상황을 저장할 수 없어요"
                                              : "Progress cannot be saved";
}

std::string AlreadyRunning(SystemLanguage language) {
    return language == SystemLanguage::Korean
               ? "PLIMBO가 이미 실행 중이에요. 열려 있는 창에서 계속하세요."
               : "PLIMBO is already running. Carry on in the window that is open.";
}

}  // namespace NoticeText
